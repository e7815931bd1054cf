#pragma once

#include <string>
#include <string_view>

// One glibc iconv conversion from a named character set to UTF-8, opened once and used for
// many texts.
class IconvConverter {
public:
    explicit IconvConverter(const std::string& fromCode);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // False when iconv does not know the character set.
    bool IsOpen() const { return m_handle != nullptr; }
    // The whole text converted; false, with `out` unspecified, when a byte sequence is not
    // valid in the source character set or the converter is not open.
    bool Convert(std::string_view in, std::string& out);

private:
    void* m_handle = nullptr;
};
