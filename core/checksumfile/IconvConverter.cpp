/*
 * Wraps one iconv handle, stored as void* so that the header needs no iconv.h. The constructor
 * leaves the handle null when opening fails. Convert resets the shift state, grows the output on
 * E2BIG and ends with a flush.
 */
#include "checksumfile/IconvConverter.h"

#include <cerrno>

#include <iconv.h>

namespace {

iconv_t Handle(void* handle)
{
    return static_cast<iconv_t>(handle);
}

} // namespace

IconvConverter::IconvConverter(const std::string& fromCode)
{
    const iconv_t handle = ::iconv_open("UTF-8", fromCode.c_str());
    // iconv_open reports failure as (iconv_t)-1, not null, so only a real handle is stored and
    // null keeps meaning "not open".
    if (handle != reinterpret_cast<iconv_t>(-1)) m_handle = handle;
}

IconvConverter::~IconvConverter()
{
    if (m_handle) ::iconv_close(Handle(m_handle));
}

bool IconvConverter::Convert(std::string_view in, std::string& out)
{
    if (!m_handle) return false;
    ::iconv(Handle(m_handle), nullptr, nullptr, nullptr, nullptr); // a fresh start for each text
    // A first guess of four bytes out per byte in, plus 16: 10 bytes in start with 56. On E2BIG
    // the buffer doubles and the bytes already written are kept.
    out.assign(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(Handle(m_handle), &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) continue;
        if (errno != E2BIG) return false;
        const std::size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = out.size() - used;
    }
    // Some converters (CP1255, CP1258) hold back the last character to combine it with
    // what follows: the final call without input lets it out.
    while (::iconv(Handle(m_handle), nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != E2BIG) return false;
        const std::size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = out.size() - used;
    }
    // Drops the unused tail, so that `out` holds exactly the converted bytes.
    out.resize(out.size() - outLeft);
    return true;
}
