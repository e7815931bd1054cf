#include "files/MarkerFiles.h"

#include "files/PathHelpers.h"

bool IsMarkerFile(std::string_view path)
{
    const std::string name = PathPart(path, 2);
    return name == ".checkinfo" || name == ".directory" || name == ".message";
}
