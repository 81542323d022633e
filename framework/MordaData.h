#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "framework/BigInteger.h"
#include "framework/SingleTon.h"

namespace Zel {

// Typed access to the engine's preferences store. Bools are kept as the int 1 or 0, int lists as
// one comma-joined text, big integers as their decimal text. Reading a missing bool or text writes
// its default back; reading a missing number writes nothing.
class MordaData : public SingleTon<MordaData> {
public:
    // The running app's store, unless another one has been handed over (nothing gives the app's
    // back); without an app, a store in memory.
    void UseStore(std::unique_ptr<engine::Preferences> store);
    engine::Preferences& Store();
    // Writes the store to its file; the launcher calls it with the global save file's flush.
    // How it went is told to the app's SaveHealth.
    bool Save();
    // Save, only when a value changed since the last one (or the last save failed).
    bool FlushChanges() { return !Store().HasUnsavedChanges() || Save(); }

    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);

    bool GetBool(const std::string& key, bool defaultValue = false);
    void SetBool(const std::string& key, bool value);

    bool HasKey(const std::string& key);

    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetString(const std::string& key, const std::string& value);

    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    void SetFloat(const std::string& key, float value);

    // Throws std::invalid_argument when the stored (or default) text is not an integer.
    BigInteger GetBigInt(const std::string& key, const std::string& defaultValue = "0");
    void SetBigInt(const std::string& key, const BigInteger& value);

    // A stored text with a piece that is not an int reads as empty, with an error line naming the key.
    std::vector<int> GetIntList(const std::string& key);
    // Appends one int to the stored list (a damaged list starts afresh).
    void SetIntList(const std::string& key, int value);

    void Delete(const std::string& key);

private:
    std::unique_ptr<engine::Preferences> store_;
    std::unique_ptr<engine::Preferences> detached_;
};

}  // namespace Zel
