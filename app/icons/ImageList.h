#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

// Every icon set has this many pictures, addressed by fixed slot numbers.
inline constexpr int kIconSlots = 36;
// The size of one picture.
inline constexpr int kIconSize = 16;

// A list of small pictures addressed by slot number, as the trees, lists, buttons and menus
// draw them.
class ImageList {
public:
    explicit ImageList(int count = kIconSlots) : m_pictures(static_cast<std::size_t>(count)) {}

    int Count() const { return static_cast<int>(m_pictures.size()); }
    // A null picture for a slot out of range.
    QPixmap Picture(int index) const;
    QIcon Icon(int index) const { return QIcon(Picture(index)); }
    // Puts the picture, brought to the list's size, into the slot; false for a slot out of range.
    bool Replace(int index, const QPixmap& picture);

private:
    std::vector<QPixmap> m_pictures;
};
