#pragma once

#include <string_view>

// True for the marker files this and related programs leave in folders (".checkinfo",
// ".directory", ".message"), judged by the name after the last "/"; a bare name without any
// "/" has no such part and is never one. Such files are never offered for checksumming.
bool IsMarkerFile(std::string_view path);

// An entry whose file was found missing may have a marker beside it: its name plus this.
inline constexpr std::string_view kMissingMarkerSuffix = "-missing";
