#pragma once

#include "files/FileInfo.h"
#include "jobs/EntryOutcome.h"
#include "records/RunRecords.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ImageList;

// The flat list of a job's queue on the progress page: one row per queue entry with its name,
// size, date, time, expected and computed checksum, and a picture: the outcome once there is
// one, else the file kind (folders: the folder picture). Rows are gathered while the queue is
// built and shown with one reset, so that a queue of 100,000 entries costs one redraw.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Size, Date, Time, Expected, Computed, ColumnCount };
    enum Role {
        // The row's EntryOutcome as a number; -1 while it has none (folders, entries not reached).
        OutcomeRole = Qt::UserRole,
        // What a column is sorted by: the size in bytes, the date and time as one number, else
        // the text.
        SortRole,
    };

    explicit ResultListModel(QObject* parent = nullptr);

    void SetImages(const ImageList* images);
    // Gathers a row without showing it yet; Publish shows every row gathered since Clear.
    // `texts`: the entry's size, date and time as shown.
    void Gather(const JobEntry& entry, const FactsTexts& texts, int kindPicture);
    void Publish();
    void Clear();

    void SetOutcome(int row, EntryOutcome outcome, int picture);
    void SetComputed(int row, const std::string& checksum);
    int OutcomePicture(int row) const;
    std::optional<EntryOutcome> Outcome(int row) const;
    // The entry's full path: a file's folder and name, a folder's own path.
    std::string Path(int row) const;
    bool IsFolder(int row) const;
    // One text of a row: the name after a rename, a note in place of a checksum not computed.
    void SetText(int row, Column column, const std::string& text);
    std::string Text(int row, Column column) const;
    // A file renamed in its folder (`name` in place of the name it was listed by).
    void Rename(int row, const std::string& name);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The captions can be replaced, as a language file does.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    struct Row {
        std::string Texts[ColumnCount];
        std::string Path;
        std::int64_t Size = 0;
        std::int64_t Modified = 0;
        bool IsFolder = false;
        int KindPicture = -1;
        int OutcomePicture = -1;
        std::optional<EntryOutcome> Outcome;
    };

    const ImageList* m_images = nullptr;
    std::vector<Row> m_rows;
    std::vector<Row> m_gathered;
    QStringList m_captions;
};
