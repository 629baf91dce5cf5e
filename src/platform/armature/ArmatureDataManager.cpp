/*
 * Keeps loaded armature descriptions in one map from armature name to counted reference. Loading
 * by file name reads the bytes and passes them to the in-memory path, which derives the image
 * folder and fallback name, parses, and stores only on success. A failed load therefore leaves an
 * earlier description of that name in place.
 */
#include "platform/armature/ArmatureDataManager.h"

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"

namespace platform {

ArmatureDataManager& ArmatureDataManager::instance() {
    static ArmatureDataManager manager;
    return manager;
}

ArmatureDataManager::ArmatureDataManager() {
    // The callback holds a bare `this`, so the manager has to outlive every purge; it is built
    // once, as the static in instance().
    Director::instance().addCachePurger([this] { removeAll(); });
}

bool ArmatureDataManager::hasArmatureData(const std::string& armatureName) const {
    return data_.count(armatureName) != 0;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& fileName) {
    std::string bytes;
    if (!FileSystem::instance().readWhole(fileName, bytes)) {
        log("armature file '%s': cannot be read (missing, or not a readable file in the game folder)",
            fileName.c_str());
        return false;
    }
    return addArmatureFileData(bytes, fileName);
}

bool ArmatureDataManager::addArmatureFileData(const std::string& bytes, const std::string& fileName) {
    const size_t slash = fileName.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // Only the last extension goes: "anim/hero.v2.csb" gives "hero.v2". A name whose only dot
    // comes first, such as ".csb", stays whole, so the fallback is not cut to nothing.
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);

    std::string error;
    RefPtr<ArmatureData> data = parseArmatureData(bytes, base, error);
    if (!data) {
        log("armature file '%s': %s", fileName.c_str(), error.c_str());
        return false;
    }
    // Filled in before the map shares the description, which is treated as unchanging from then
    // on.
    data->imageFolder = folder;
    data_[data->name] = data;
    return true;
}

RefPtr<ArmatureData> ArmatureDataManager::getArmatureData(const std::string& armatureName) const {
    auto it = data_.find(armatureName);
    return it == data_.end() ? nullptr : it->second;
}

void ArmatureDataManager::removeArmatureData(const std::string& armatureName) {
    data_.erase(armatureName);
}

void ArmatureDataManager::removeAll() {
    data_.clear();
}

}  // namespace platform
