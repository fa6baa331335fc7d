/*
 * Hands typed reads and writes to one KvStore, passing each value as text together with a
 * ValueKind. Numbers go through NumberText on the way in and ParseNumberText on the way out, so a
 * getter has to ask for the same kind that its setter wrote.
 */
#include "engine/store/Prefs.h"

#include "engine/store/ValueText.h"

namespace engine {

Prefs::Prefs(std::unique_ptr<KvStore> store) : store_(std::move(store)) {}

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& file, LogSink log, ProblemSink problems) {
    // The two empty arguments stand where SecurePrefs passes its seal and unseal functions.
    return std::make_unique<Prefs>(KvStore::Open(file, std::move(log), {}, {}, std::move(problems)));
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    auto v = store_->Find(key, ValueKind::Text);
    return v ? std::move(*v) : std::string(def);
}

int Prefs::GetInt(std::string_view key, int def) const {
    // An absent entry and text that is not wholly an int both end in def: "12" gives 12, "12x"
    // gives def.
    return ParseNumberText<int>(store_->Find(key, ValueKind::Int)).value_or(def);
}

float Prefs::GetFloat(std::string_view key, float def) const {
    return ParseNumberText<float>(store_->Find(key, ValueKind::Float)).value_or(def);
}

std::optional<std::string> Prefs::Find(std::string_view key) const { return store_->Find(key, ValueKind::Text); }

void Prefs::SetString(std::string_view key, std::string_view v) { store_->Put(key, ValueKind::Text, v); }
void Prefs::SetInt(std::string_view key, int v) { store_->Put(key, ValueKind::Int, NumberText(v)); }
void Prefs::SetFloat(std::string_view key, float v) { store_->Put(key, ValueKind::Float, NumberText(v)); }

bool Prefs::HasKey(std::string_view key) const { return store_->Has(key); }
void Prefs::DeleteKey(std::string_view key) { store_->Erase(key); }
void Prefs::DeleteAll() { store_->EraseAll(); }

}  // namespace engine
