/*
 * Keeps marks of used objects in character records, making sure before each read or write that the
 * record's key exists, so neither meets an absent record.
 */
#include "missions/rewards/UseRecord.h"

#include "engine/settings/Settings.h"
#include "level/progress/CharInfo.h"

namespace game::use_record {

void Ensure(int fakeCharId) {
    std::string key = CharInfo::RecordKey(fakeCharId);
    if (!eng::Settings::HasKey(key)) eng::Settings::SetString(key, "0");
}

bool IsUsed(int objId, int fakeCharId) {
    Ensure(fakeCharId);
    return CharInfo::GetIntById(objId, fakeCharId) > 0;
}

void MarkUsed(int objId, int fakeCharId) {
    Ensure(fakeCharId);
    CharInfo::SaveDataById(objId, 1, fakeCharId);
}

}  // namespace game::use_record
