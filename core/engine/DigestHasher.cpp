#include "engine/DigestHasher.h"

#include <openssl/evp.h>

#include <array>

namespace {

// Fetched once per program: a fetch per file would cost more than hashing a small file.
const EVP_MD* Algorithm(HashKind kind)
{
    static EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    static EVP_MD* const sha512 = EVP_MD_fetch(nullptr, "SHA512", nullptr);
    static EVP_MD* const blake2b = EVP_MD_fetch(nullptr, "BLAKE2B-512", nullptr);
    switch (kind) {
    case HashKind::Sha1: return sha1;
    case HashKind::Sha256: return sha256;
    case HashKind::Sha512: return sha512;
    case HashKind::Blake2b: return blake2b;
    default: return nullptr;
    }
}

std::string HexText(const unsigned char* bytes, std::size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t index = 0; index < count; ++index) {
        text += kDigits[bytes[index] >> 4];
        text += kDigits[bytes[index] & 15];
    }
    return text;
}

} // namespace

void DigestHasher::ContextFree::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

DigestHasher::DigestHasher(HashKind kind) : m_kind(kind)
{
    if (kind == HashKind::Md5) return;
    m_context.reset(EVP_MD_CTX_new());
    const EVP_MD* algorithm = Algorithm(kind);
    // Without the algorithm (a libcrypto built without it) no digest can match: the text stays empty.
    if (!m_context || !algorithm || EVP_DigestInit_ex(m_context.get(), algorithm, nullptr) != 1) m_context.reset();
}

DigestHasher::~DigestHasher() = default;

void DigestHasher::Update(const void* data, std::size_t count)
{
    if (m_kind == HashKind::Md5) m_md5.Update(data, count);
    else if (m_context && EVP_DigestUpdate(m_context.get(), data, count) != 1) m_context.reset();
}

std::string DigestHasher::DigestText()
{
    if (m_kind == HashKind::Md5) return m_md5.DigestText();
    if (!m_context) return {};
    // A copy is finished, so that the running state stays as it is.
    const std::unique_ptr<EVP_MD_CTX, ContextFree> copy(EVP_MD_CTX_new());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!copy || EVP_MD_CTX_copy_ex(copy.get(), m_context.get()) != 1 ||
        EVP_DigestFinal_ex(copy.get(), digest.data(), &size) != 1)
        return {};
    return HexText(digest.data(), size);
}
