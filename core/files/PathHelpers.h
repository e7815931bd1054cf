#pragma once

#include <string>
#include <string_view>

// Splitting and joining paths. Only "/" separates; "\" and ":" are ordinary name characters.

// The delimiter as a one-character text.
std::string PathDelimiter();

// Appends "/" unless the path is empty or already ends with one.
std::string IncludeTrailingDelimiter(std::string_view path);
// Removes one final "/"; the root "/" keeps it.
std::string ExcludeTrailingDelimiter(std::string_view path);

// A name within a folder: an absolute name stands for itself, any other is joined to the
// folder (and stays as it is when the folder is empty).
std::string JoinedPath(std::string_view folder, std::string_view name);

// A leading "file://" (any letter case) removed.
std::string_view WithoutFileScheme(std::string_view path);

// Parts of a path; a leading "file://" is dropped first.
// The folder, up to and including the last "/" (empty without one).
std::string FolderOf(std::string_view path);
// The name after the last "/" (empty without one, so a bare name gives nothing).
std::string FileNameOf(std::string_view path);
// The extension in lower case, from the last "." of the name (empty without one).
std::string ExtensionOf(std::string_view path);
// The name without its extension (of the whole text when it holds no "/").
std::string NameWithoutExtension(std::string_view path);
