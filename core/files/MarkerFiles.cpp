/*
 * Recognises the three marker-file names by the part after the last slash.
 */
#include "files/MarkerFiles.h"

#include "files/PathHelpers.h"

bool IsMarkerFile(std::string_view path)
{
    const std::string name = FileNameOf(path);
    return name == ".checkinfo" || name == ".directory" || name == ".message";
}
