#pragma once

#include "jobs/JobChoices.h"

#include <string>

struct JobEntry;

// The name of a new checksum file for the wizard: after the file `path` without its extension,
// or after the last name of the folder `checksumFileFolder`; either with ".sfv" when the SFV
// layout is chosen, else ".md5". A custom name gives the empty text.
std::string DefaultChecksumFileName(FileNaming naming, const std::string& path, bool sfvChosen,
                                    const std::string& checksumFileFolder);

// The name of a new checksum file for a folder of a multi-directory create, by the choices'
// naming and layout: after the node's file, after the folder, or the custom name as given. For
// the fourth MD5 layout the one file in its folder. Names other than that one are bare names,
// created in the node's folder. `digestExtension` is the extension of a list of the longer
// digests (".sha256", ...).
std::string MultiChecksumFileName(const JobChoices& choices, const JobEntry& node,
                                  const std::string& digestExtension = ".md5");
