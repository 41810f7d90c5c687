#pragma once

#include "platform/crypto/crypto.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The values a deployment is configured with (cipher salt and password, the
// guard key, enciphered ids and links), read from assets/config/deployment.json.
// Members are addressed by JSON pointer ("/cipher/salt"); a missing member or
// one of the wrong type throws std::runtime_error naming the pointer and file.
class DeploymentSettings {
public:
    static DeploymentSettings Load(const std::filesystem::path& file);
    DeploymentSettings(nlohmann::json document, std::string sourceName);

    bool Has(std::string_view jsonPointer) const;
    // A Base64 string member, decoded.
    crypto::Bytes GetBytes(std::string_view jsonPointer) const;
    std::string GetString(std::string_view jsonPointer) const;

    const std::string& SourceName() const { return mSourceName; }

private:
    const nlohmann::json& Member(std::string_view jsonPointer) const;
    [[noreturn]] void Fail(std::string_view jsonPointer, std::string_view problem) const;

    nlohmann::json mDocument;
    std::string mSourceName;
};

}  // namespace platform
