#pragma once

#include <QWidget>

#include <memory>

class SettingBindings;
namespace Ui {
class TagsPage;
}

// A page of the settings dialog: whether a verified folder gets its "Complete" tag, and the site
// name the tag carries.
class TagsPage : public QWidget {
    Q_OBJECT
public:
    explicit TagsPage(QWidget* parent = nullptr);
    ~TagsPage() override;

    void Bind(SettingBindings& bindings);
    // The name frame follows the tag choice.
    void FollowTagChoice();
    // A name can stand in a folder name between its brackets: not empty, no "/", no control
    // characters, and short enough to be stored.
    bool SiteNameAcceptable() const;

signals:
    void SiteNameAcceptableChanged(bool acceptable);

private:
    void SiteNameEdited();

    std::unique_ptr<Ui::TagsPage> m_ui;
};
