/*
 * Looks up settings in a JSON document held in memory and turns lookup failures into one form of
 * error. GetBytes builds on GetString and GetString on Member, so a Base64 value passes the
 * presence, type and decoding checks in that order.
 */
#include "platform/deployment/deployment_settings.hpp"

#include "engine/json.hpp"

#include <stdexcept>

namespace platform {

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
    return DeploymentSettings(engine::ReadJsonFile(file), file.string());
}

DeploymentSettings::DeploymentSettings(nlohmann::json document, std::string sourceName)
    : mDocument(std::move(document)), mSourceName(std::move(sourceName)) {
    // Tests the member, not the parameter, which has been moved from.
    if (!mDocument.is_object()) {
        throw std::runtime_error("deployment settings in " + mSourceName + " are not a JSON object");
    }
}

void DeploymentSettings::Fail(std::string_view jsonPointer, std::string_view problem) const {
    throw std::runtime_error("deployment setting " + std::string(jsonPointer) + " in " + mSourceName + ": " +
                             std::string(problem));
}

const nlohmann::json& DeploymentSettings::Member(std::string_view jsonPointer) const {
    try {
        const nlohmann::json::json_pointer pointer{std::string(jsonPointer)};
        // Fail's runtime_error is not a json exception, so it passes the catch below. That one
        // handles malformed pointers, such as "cipher/salt" without its leading slash.
        if (!mDocument.contains(pointer)) Fail(jsonPointer, "missing");
        return mDocument.at(pointer);
    } catch (const nlohmann::json::exception& error) {
        Fail(jsonPointer, error.what());
    }
}

// Tells presence only: a member set to null counts, though GetString rejects it. A malformed
// pointer gives false here, where Member throws.
bool DeploymentSettings::Has(std::string_view jsonPointer) const {
    try {
        return mDocument.contains(nlohmann::json::json_pointer{std::string(jsonPointer)});
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::string DeploymentSettings::GetString(std::string_view jsonPointer) const {
    const nlohmann::json& member = Member(jsonPointer);
    if (!member.is_string()) Fail(jsonPointer, std::string("is a ") + member.type_name() + ", not a string");
    return member.get<std::string>();
}

crypto::Bytes DeploymentSettings::GetBytes(std::string_view jsonPointer) const {
    const std::string text = GetString(jsonPointer);
    try {
        return crypto::Base64Decode(text);
    } catch (const crypto::CryptoError& error) {
        Fail(jsonPointer, std::string("is not valid Base64: ") + error.what());
    }
}

}  // namespace platform
