#pragma once

#include "engine/Md5.h"
#include "records/HashKind.h"

#include <cstddef>
#include <memory>
#include <string>

struct evp_md_ctx_st;

// The digests of checksum lists over data given in chunks of any size: MD5 by our own engine,
// SHA-1, SHA-256, SHA-512 and BLAKE2b-512 by libcrypto, which uses the processor's SHA
// extensions and vector units where it has them. Not for CRC-32.
class DigestHasher {
public:
    explicit DigestHasher(HashKind kind);
    ~DigestHasher();
    DigestHasher(const DigestHasher&) = delete;
    DigestHasher& operator=(const DigestHasher&) = delete;

    void Update(const void* data, std::size_t count);
    // The digest of everything given so far, as upper-case hex digits (HexDigits(kind) of
    // them). Like Md5Hasher, it may be asked again, and Update may go on after it.
    std::string DigestText();

private:
    struct ContextFree {
        void operator()(evp_md_ctx_st* context) const;
    };
    HashKind m_kind;
    Md5Hasher m_md5;
    std::unique_ptr<evp_md_ctx_st, ContextFree> m_context;
};
