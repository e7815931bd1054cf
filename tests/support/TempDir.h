/*
 * Gives each test a fresh folder made by mkdtemp under the system's temporary folder, and deletes
 * it with everything below it when the object goes away. Write creates any missing subfolders
 * before it writes, and ReadFileText reads a file back byte for byte. Copying is deleted, so only
 * one object ever removes a given folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place inside pattern's buffer, so pattern holds
        // the real path once the call succeeds.
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir()
    {
        std::error_code ignored;
        // Gives the owner full rights on the folder itself before removal, so remove_all can still
        // enter and empty it after a test took those rights away. Both calls report errors through
        // `ignored` instead of throwing from the destructor.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Writes a file below the folder (bytes as given) and returns its path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = *this / name;
        // For example, Write("quorvane/quorvane.cfg", ...) creates the quorvane subfolder first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::string m_path;
};

inline std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Gives an empty string when the file cannot be opened.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
