// Content rules of the member's voice and camera data that loading alone does
// not report: a spoken line is heard with a subtitle, so every clip under
// "Sounds/Voices/<id>/" needs a row of its code in the subtitle table of that
// character's name code; and the scripted camera moves ease along the member
// template's curve, which needs keys.
#include "characters/member/PlayerStateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Prefab.h"
#include "level/common/Table.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game {

namespace {

constexpr const char* kCharacterTable = "Settings/ShelterCharacterLoadInfo";
constexpr const char* kSubtitleFolder = "Settings/Subs/";
constexpr const char* kMemberTemplate = "Prefabs/Characters/Member";
constexpr int kNameCodeField = 2;  // of a character table line, ':'-separated

void CheckSpokenLines(std::vector<std::string>& problems) {
    auto characters = table::Load(kCharacterTable);
    if (!characters) return;
    const std::vector<std::string> lines = table::Lines(*characters);
    for (size_t id = 0; id < lines.size(); ++id) {
        const std::string folder = "Sounds/Voices/" + std::to_string(id) + "/";
        const auto clips = Resources::LoadAll<AudioClip>(folder);
        if (clips.empty()) continue;
        const std::string nameCode = table::CellAt(table::Cells(lines[id], ':'), kNameCodeField);
        const std::string subtitles = kSubtitleFolder + nameCode;
        auto subs = table::LanguageTable::Load(subtitles);
        for (const auto& clip : clips) {
            if (subs && subs->HasRow(clip->name)) continue;
            problems.push_back(fmt::format("{}{}: no subtitle row '{}' in {} (the name code of character {} in {})",
                                           folder, clip->name, clip->name, subtitles, id, kCharacterTable));
        }
    }
}

void CheckCameraCurve(std::vector<std::string>& problems) {
    Prefab member = Prefab::Load(kMemberTemplate);
    auto* machine = member ? member->GetComponent<PlayerStateMachine>() : nullptr;
    if (machine && machine->cameraMoveCurve.Keys().empty())
        problems.push_back(
            fmt::format("{}: PlayerStateMachine.cameraMoveCurve has no keys; camera moves would not leave the player",
                        kMemberTemplate));
}

void CheckVoicesAndCameraCurve(std::vector<std::string>& problems) {
    CheckSpokenLines(problems);
    CheckCameraCurve(problems);
}

}  // namespace

KV_CONTENT_CHECK(MemberVoicesAndCameraCurve, CheckVoicesAndCameraCurve);

}  // namespace game
