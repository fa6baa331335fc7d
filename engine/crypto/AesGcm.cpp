/*
 * Encrypts and decrypts byte strings with nettle's AES-256-GCM and draws random bytes from the
 * kernel. Sealing gets a nonce from FillRandom and writes nonce, ciphertext and tag into one
 * buffer; opening cuts that buffer at the same offsets and computes the tag again. Both directions
 * feed the context in one order, key, nonce, associated data, text, because GCM hashes the
 * associated data ahead of the ciphertext.
 */
#include "engine/crypto/AesGcm.h"

#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine::crypto {
namespace {

// The key must already be 32 bytes: nettle gets a bare pointer and reads that many.
std::optional<Bytes> SealWithNonce(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                   std::span<const std::uint8_t> associated, std::span<const std::uint8_t> plain) {
    gcm_aes256_ctx ctx{};
    gcm_aes256_set_key(&ctx, key.data());
    gcm_aes256_set_iv(&ctx, nonce.size(), nonce.data());
    gcm_aes256_update(&ctx, associated.size(), associated.data());

    // With 5 bytes of plain text the buffer is 12 + 5 + 16 = 33 bytes: ciphertext from offset 12,
    // tag from 17.
    Bytes out(nonce.size() + plain.size() + kAesGcmTagSize);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    gcm_aes256_encrypt(&ctx, plain.size(), out.data() + nonce.size(), plain.data());
    gcm_aes256_digest(&ctx, kAesGcmTagSize, out.data() + nonce.size() + plain.size());
    return out;
}

}  // namespace

bool FillRandom(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from `done` until the span is full.
        const ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<Bytes> AesGcmSeal(std::span<const std::uint8_t> key, std::span<const std::uint8_t> associated,
                                std::span<const std::uint8_t> plain) {
    std::array<std::uint8_t, kAesGcmNonceSize> nonce{};
    if (key.size() != kAesGcmKeySize || !FillRandom(nonce)) {
        return std::nullopt;
    }
    return SealWithNonce(key, nonce, associated, plain);
}

std::optional<Bytes> AesGcmOpen(std::span<const std::uint8_t> key, std::span<const std::uint8_t> associated,
                                std::span<const std::uint8_t> sealed) {
    // The shortest sealed form, that of an empty text, is 12 + 16 = 28 bytes. Anything shorter
    // would make the subtraction for `body` wrap around.
    if (key.size() != kAesGcmKeySize || sealed.size() < kAesGcmNonceSize + kAesGcmTagSize) {
        return std::nullopt;
    }
    const auto nonce = sealed.first(kAesGcmNonceSize);
    const auto body = sealed.subspan(kAesGcmNonceSize, sealed.size() - kAesGcmNonceSize - kAesGcmTagSize);
    const auto tag = sealed.last(kAesGcmTagSize);

    gcm_aes256_ctx ctx{};
    gcm_aes256_set_key(&ctx, key.data());
    gcm_aes256_set_iv(&ctx, nonce.size(), nonce.data());
    gcm_aes256_update(&ctx, associated.size(), associated.data());
    Bytes plain(body.size());
    gcm_aes256_decrypt(&ctx, body.size(), plain.data(), body.data());
    std::array<std::uint8_t, kAesGcmTagSize> expected{};
    // The tag covers the ciphertext, so it is complete only after the whole body has gone through
    // the context.
    gcm_aes256_digest(&ctx, expected.size(), expected.data());
    // memeql_sec takes the same time wherever the bytes differ. The decrypted text is dropped
    // unless the tags match.
    if (memeql_sec(expected.data(), tag.data(), tag.size()) == 0) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine::crypto
