#pragma once

#include "jobs/JobRequests.h"

#include <QWidget>

#include <memory>
#include <string>

class MessageTexts;
namespace Ui {
class MultiCreatePage;
}

// The Tools page that asks for the type of the checksum files to create and how they are named.
class MultiCreatePage : public QWidget {
    Q_OBJECT
public:
    explicit MultiCreatePage(const MessageTexts& messages, QWidget* parent = nullptr);
    ~MultiCreatePage() override;

    // The page's entry: SFV chosen, and the fourth MD5 layout's destination set to the first
    // chosen tree. `trees`: how many trees are chosen.
    void Enter(const QString& firstTree, int trees);
    // What the Tools create is to write, as the page's choices stand.
    ToolsCreate Choices() const;
    // The fourth MD5 layout writes one file for one tree: over several trees it is refused,
    // with a note, since the paths of the others would lead nowhere from it.
    bool CanGoOn() const;

signals:
    void CanGoOnChanged();
    void ShowProtocolChosen();

private:
    void LayoutChanged();
    // The type chosen, by its command-line name.
    const char* TypeName() const;
    void NamingChanged();
    void ShowLayoutInfo();

    std::unique_ptr<Ui::MultiCreatePage> m_ui;
    const MessageTexts& m_messages;
    QString m_note; // the page's note as laid out
    int m_trees = 0;
};
