/*
 * Encrypts and decrypts with DES in CBC mode through nettle, adding and removing the PKCS7 padding
 * itself. Both directions check the sizes first, since nettle gets bare pointers, then build the
 * key schedule and run the chain over a copy of the iv. Failures come back as a CipherError beside
 * an empty optional.
 */
#include "engine/crypto/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <array>

namespace engine::crypto {
namespace {

bool SizesOk(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return key.size() == DES_KEY_SIZE && iv.size() == DES_BLOCK_SIZE;
}

des_ctx MakeContext(std::span<const std::uint8_t> key) {
    // des_set_key wants odd parity and flags weak keys; DES itself ignores both.
    std::array<std::uint8_t, DES_KEY_SIZE> fixed{};
    // Only the lowest bit of each byte is parity, and DES leaves it out of the key schedule, so
    // the corrected copy encrypts exactly as the caller's key does.
    des_fix_parity(fixed.size(), fixed.data(), key.data());
    des_ctx ctx{};
    static_cast<void>(des_set_key(&ctx, fixed.data()));
    return ctx;
}

// nettle's CBC functions call the cipher with a const void* context. These adapters match that
// signature, so no function pointer has to be cast.
void EncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

}  // namespace

EncryptResult DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain) {
    if (!SizesOk(key, iv)) {
        return {std::nullopt, CipherError::BadKeySize};
    }
    // Between 1 and 8, never 0: 5 bytes get three bytes of 3, and 8 bytes get a whole extra block
    // of 8s, so the last byte always tells how much to remove.
    const std::size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;
    Bytes buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));

    const des_ctx ctx = MakeContext(key);
    std::array<std::uint8_t, DES_BLOCK_SIZE> chain{};
    // The CBC call overwrites its iv with the last cipher block, so it works on a copy.
    std::copy(iv.begin(), iv.end(), chain.begin());
    Bytes out(buffer.size());
    cbc_encrypt(&ctx, &EncryptBlocks, DES_BLOCK_SIZE, chain.data(), buffer.size(), out.data(), buffer.data());
    return {std::move(out), CipherError::None};
}

DecryptResult DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> cipher) {
    if (!SizesOk(key, iv)) {
        return {std::nullopt, CipherError::BadKeySize};
    }
    // Padded output has at least one block, so an empty input cannot be valid, and out.back()
    // below needs a byte.
    if (cipher.empty()) {
        return {std::nullopt, CipherError::EmptyInput};
    }
    if (cipher.size() % kDesBlockSize != 0) {
        return {std::nullopt, CipherError::BadLength};
    }

    const des_ctx ctx = MakeContext(key);
    std::array<std::uint8_t, DES_BLOCK_SIZE> chain{};
    std::copy(iv.begin(), iv.end(), chain.begin());
    Bytes out(cipher.size());
    cbc_decrypt(&ctx, &DecryptBlocks, DES_BLOCK_SIZE, chain.data(), cipher.size(), out.data(), cipher.data());

    const std::uint8_t pad = out.back();
    // This range also keeps out.size() - pad from wrapping, as the output holds at least 8 bytes.
    if (pad == 0 || pad > kDesBlockSize) {
        return {std::nullopt, CipherError::BadPadding};
    }
    // Each padding byte must carry the count: an ending of 3, 3, 3 loses three bytes, while 1, 3,
    // 3 is BadPadding.
    for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
        if (out[i] != pad) {
            return {std::nullopt, CipherError::BadPadding};
        }
    }
    out.resize(out.size() - pad);
    return {std::move(out), CipherError::None};
}

}  // namespace engine::crypto
