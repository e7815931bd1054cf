/*
 * Reads and writes pictures by slot, checking the range on each access and scaling each stored
 * picture to the icon size.
 */
#include "icons/ImageList.h"

QPixmap ImageList::Picture(int index) const
{
    if (index < 0 || index >= Count()) return {};
    return m_pictures[static_cast<std::size_t>(index)];
}

bool ImageList::Replace(int index, const QPixmap& picture)
{
    if (index < 0 || index >= Count()) return false;
    QPixmap sized = picture;
    // Scaling keeps the aspect ratio, so a 32 by 16 picture becomes 16 by 8; a null picture is
    // stored unchanged.
    if (!sized.isNull() && sized.size() != QSize(kIconSize, kIconSize))
        sized = sized.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pictures[static_cast<std::size_t>(index)] = sized;
    return true;
}
