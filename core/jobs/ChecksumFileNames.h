#pragma once

#include <string>

struct JobChoices;
struct JobEntry;

// The name of a new checksum file for the wizard. Mode 1: the file name of `path` without its
// extension; mode 2: the last name of the folder `checksumFileFolder`; either with ".sfv"
// when the SFV layout is chosen, else ".md5". Any other mode gives the empty text.
std::string DefaultChecksumFileName(int mode, const std::string& path, bool radioSFV,
                                    const std::string& checksumFileFolder);

// The name of a new checksum file for a folder of a multi-directory create, by the file-name
// option: 0 after the node's file ("Automatic 1"), 1 after the folder ("Automatic 2"), 2 the
// custom name as given. For the fourth MD5 layout the one file in the destination folder.
// Names other than that one are bare names, created in the node's folder. `digestExtension`
// is the extension of a list of the longer digests (".sha256", ...).
std::string MultiChecksumFileName(int option, const JobChoices& choices, const JobEntry& node,
                                  const std::string& digestExtension = ".md5");
