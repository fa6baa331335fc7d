/*
 * Answers the account screen's requests, whose values travel encrypted inside the address. Handle
 * picks a method by path, Value cuts out and decrypts one value, and the store keeps each user's
 * salt, password hash and save. Login checks a password or registers a new name; Download, Upload
 * and Enter go by the name alone. Replies are plain text with status 200, refusals included, while
 * a broken row or missing random bytes raises an exception for the caller to handle.
 */
#include "server/AccountScreenService.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <array>
#include <stdexcept>

#include "engine/crypto/AesGcm.h"
#include "engine/crypto/Base64.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/RequestKind.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/KeptText.h"
#include "server/Texts.h"

namespace server {

namespace backend = game::backend;
using backend::PathOf;
using http::HttpReply;
using store::Transaction;

namespace {

// Neither the rounds nor the hash size is stored with a user, so changing one makes the existing
// rows fail at login. The salt is read back at its stored length.
constexpr unsigned kHashRounds = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

HttpReply Text(std::string_view body) { return HttpReply{200, std::string(body), std::string(TextContentType)}; }

engine::crypto::Bytes Hash(std::string_view password, std::span<const std::uint8_t> salt) {
    engine::crypto::Bytes out(kHashBytes);
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()), kHashRounds,
                       salt.size(), salt.data(), out.size(), out.data());
    return out;
}

}  // namespace

AccountScreenService::AccountScreenService(game::backend::CipherConfig config, std::string version, store::Store& store)
    : config_(std::move(config)), version_(std::move(version)), store_(store) {}

// An empty result tells BackendService::Dispatch to go on to its own routes.
std::optional<HttpReply> AccountScreenService::Handle(std::string_view target) {
    const auto path = PathOf(target);
    if (path == backend::AccountVersionPath) return Text(game::backend::StringCipher(config_).EncryptDefault(version_));
    if (path == PathOf(backend::AccountLoginPath)) return Login(target);
    if (path == PathOf(backend::SaveDownloadPath)) return Download(target);
    if (path == PathOf(backend::SaveUploadPath)) return Upload(target);
    if (path == PathOf(backend::EnterPath)) return Enter(target);
    return std::nullopt;
}

// Cuts out the text between two pieces. For "/p?u=AAA&w=BBB" with piece "/p?u=" and next "&w=",
// start is 5, end is 8 and "AAA" is decrypted.
std::optional<std::string> AccountScreenService::Value(std::string_view target, std::string_view piece,
                                                       std::string_view next) const {
    const auto at = target.find(piece);
    if (at == std::string_view::npos) return std::nullopt;
    const auto start = at + piece.size();
    // An empty next means that the value runs to the end of the target; substr shortens the
    // oversized count to what is left.
    const auto end = next.empty() ? std::string_view::npos : target.find(next, start);
    if (!next.empty() && end == std::string_view::npos) return std::nullopt;
    auto value = game::backend::StringCipher(config_).DecryptDefault(target.substr(start, end - start));
    // A value that decrypts to nothing counts as missing, so callers need not test for empty names
    // or passwords.
    if (!value || value->empty()) return std::nullopt;
    return value;
}

bool AccountScreenService::Registered(const std::optional<std::string>& name) const {
    // A missing name is answered without a transaction.
    return name &&
           store_.Transact([&](Transaction& tx) { return tx.FindScreenUser(*name).has_value(); }, store::Access::Read);
}

HttpReply AccountScreenService::Login(std::string_view target) {
    const auto name = Value(target, backend::AccountLoginPath, backend::AccountPasswordPiece);
    const auto password = Value(target, backend::AccountPasswordPiece, backend::IdentityTail);
    // The value after IdentityTail is not used, but it has to be present and decrypt like the
    // other two.
    if (!name || !password || !Value(target, backend::IdentityTail, {})) return Text(backend::BadLoginReply);
    auto user = store_.Transact([&](Transaction& tx) { return tx.FindScreenUser(*name); }, store::Access::Read);
    if (!user) {
        // The first login registers the name, unless another server did so in the meantime.
        if (!IsKeptText(*name, 64)) return Text(backend::BadLoginReply);
        engine::crypto::Bytes salt(kSaltBytes);
        if (!engine::crypto::FillRandom(salt)) throw std::runtime_error("no random bytes");
        // Hashed before the writing transaction begins, so the slow rounds do not hold it open.
        const store::ScreenUser made{
            *name, engine::crypto::Base64Encode(salt), engine::crypto::Base64Encode(Hash(*password, salt)), {}};
        // The name is looked up again inside the transaction. If a row has appeared since the
        // first lookup, user now holds it, registered is false, and the password is compared with
        // that row below.
        const bool registered = store_.Transact([&](Transaction& tx) {
            user = tx.FindScreenUser(*name);
            if (!user) tx.CreateScreenUser(made);
            return !user;
        });
        if (registered) return Text(backend::AccountOkReply);
    }
    const auto salt = engine::crypto::Base64Decode(user->salt);
    const auto stored = engine::crypto::Base64Decode(user->hash);
    // The comparison below reads kHashBytes from both buffers, so a shorter stored hash must not
    // reach it. The exception becomes a 500 reply in BackendService::Handle, not a wrong password.
    if (!salt || !stored || stored->size() != kHashBytes) throw std::runtime_error("a broken password row");
    const auto typed = Hash(*password, *salt);
    // memeql_sec takes the same time wherever the first difference lies, unlike memcmp.
    return Text(memeql_sec(typed.data(), stored->data(), kHashBytes) ? backend::AccountOkReply
                                                                     : backend::WrongPasswordReply);
}

HttpReply AccountScreenService::Download(std::string_view target) {
    const auto name = Value(target, backend::SaveDownloadPath, backend::RandomPiece);
    const auto user =
        name ? store_.Transact([&](Transaction& tx) { return tx.FindScreenUser(*name); }, store::Access::Read)
             : std::nullopt;
    // An empty body is the protocol's "no save".
    if (!user || user->save.empty()) return Text("");
    return Text(game::backend::StringCipher(config_).EncryptDefault(user->save));
}

HttpReply AccountScreenService::Upload(std::string_view target) {
    const auto save = Value(target, backend::SaveUploadPath, backend::SaveUploadNamePiece);
    const auto name = Value(target, backend::SaveUploadNamePiece, backend::RandomPiece);
    // Parsed only to test its form; the text is stored as it was sent.
    if (!save || !name || !game::backend::ParseLoadoutCache(*save)) return Text(backend::BadLoginReply);
    const bool known = store_.Transact([&](Transaction& tx) {
        const auto user = tx.FindScreenUser(*name);
        // The upload carries no password: it may give a name its first save, never replace one.
        if (user && user->save.empty()) tx.SetScreenSave(*name, *save);
        // Reports whether the name exists, not whether the save was written: a user who already
        // has a save gets the OK reply and keeps the old one.
        return user.has_value();
    });
    if (!known) return Text(backend::AccountUnknownReply);
    return Text(backend::AccountOkReply);
}

// Changes nothing; it only tells whether the name is registered. A value that does not decrypt is
// answered like an unknown name.
HttpReply AccountScreenService::Enter(std::string_view target) {
    return Text(Registered(Value(target, backend::EnterPath, backend::EnterFlagPiece)) ? backend::AccountOkReply
                                                                                       : backend::AccountUnknownReply);
}

}  // namespace server
