#include "cli/ManPage.h"

#include <fstream>
#include <iostream>

// Writes the command line program's manual page to the file named, for the build.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: write-man-page FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << ManPage();
    file.close();
    if (!file) {
        std::cerr << "write-man-page: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
