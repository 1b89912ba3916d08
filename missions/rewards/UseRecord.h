#pragma once

namespace game::use_record {

/// Records of use live in character records of ids that no character has:
/// field `objId` of record `fakeCharId` is 1 once the object has been used.
constexpr int kDefaultRecord = 100;

/// Writes "0" under the record's key when the key is absent.
void Ensure(int fakeCharId);
bool IsUsed(int objId, int fakeCharId);
void MarkUsed(int objId, int fakeCharId);

}  // namespace game::use_record
