// The armature data manager: every armature description loaded so far, by
// armature name. Armatures are made from what it holds (Armature::create).
//
// A cache purge (Director::purgeCachedData) empties it, like removeAll; the
// armatures already made keep their descriptions, and a name is loaded again
// on its next addArmatureFileInfo.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/armature/ArmatureData.h"

namespace platform {

class ArmatureDataManager {
  public:
    static ArmatureDataManager& instance();

    bool hasArmatureData(const std::string& armatureName) const;
    // Loads an armature file (a resource name, JSON or its compact CBOR
    // form) and keeps its description under the armature name it declares,
    // or else the file's base name ("anim/hero.csb": "hero"), in place of any
    // held under that name. Display images are looked up beside the file. A
    // missing or malformed file writes one log line and keeps nothing: false.
    bool addArmatureFileInfo(const std::string& fileName);
    // The same from the file's bytes, already in memory; `fileName` names it
    // in messages and gives the fallback name and the image folder.
    bool addArmatureFileData(const std::string& bytes, const std::string& fileName);
    // Null if none is held under the name.
    RefPtr<ArmatureData> getArmatureData(const std::string& armatureName) const;
    void removeArmatureData(const std::string& armatureName);
    void removeAll();
    size_t count() const { return data_.size(); }

  private:
    ArmatureDataManager();
    std::unordered_map<std::string, RefPtr<ArmatureData>> data_;
};

}  // namespace platform
