// The message list of the pause menu: mission notes, SMS and picture messages.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/notes/MessageItems.h"
#include "level/text/GetTranslate.h"

namespace game {

namespace {
constexpr const char* kSmsTemplate = "Prefabs/Gui/GameMenu/SimpleSMS";
constexpr const char* kMmsTemplate = "Prefabs/Gui/GameMenu/SimpleMMS";
// Text code of the general log line for SMS and picture messages; mission notes log their own
// content instead.
constexpr const char* kNewSmsCode = "ADDNEWSMS";
constexpr float kMessageLogSeconds = 6;

/// The message tables write a line break as "***".
std::string WithLineBreaks(const std::string& text) { return text::Replace(text, "***", "\n"); }

void SetBody(Text* body, const std::string& content) {
    if (body) body->SetText(content);
}

/// The entry made from the template, its parts found and its code set.
template <class Item>
Item* MakeEntry(const char* templatePath, const std::string& code) {
    Prefab prefab = Prefab::Load(templatePath);
    // On null the callers return at once, so a missing template causes no sound, icon change or
    // log line.
    if (!prefab) {
        Log::Error("Message template '{}' is missing", templatePath);
        return nullptr;
    }
    Object* entry = Instantiate(*prefab);
    auto* item = entry->GetComponent<Item>();
    if (!item) {
        Log::Error("Message template '{}' lacks its entry component", templatePath);
        // The copy is already in the scene at this point, so it is destroyed rather than left
        // behind as an entry without a list.
        Destroy(entry);
        return nullptr;
    }
    // Must run before the item is handed back, because the callers go straight on to objectiveText
    // and mmsPic.
    item->FindComponents();
    item->objectiveCode = code;
    return item;
}
}  // namespace

// Last step shared by notes, SMS and picture messages, called once the entry has its content. The
// blinking it starts ends when OpenMenu runs; the icon stays changed until CloseMenu.
void InGameGUI::AnnounceMessage(Object& entry, const std::string& logLine) {
    if (pauseIconImage) pauseIconImage->sprite = messageIcon;
    if (messagesScroll) {
        entry.SetParent(messagesScroll.Get(), false);
        // Puts the newest message at the head of the list.
        entry.SetAsFirstSibling();
    }
    // Set after the parenting, so the entry ends up at scale 1 whatever scale its template
    // carries.
    entry.SetLocalScale(Vec3(1));
    if (audioSrc && notificationSound) audioSrc->PlayOneShot(notificationSound, kNotificationVolume);
    // Sent as important, so it replaces a log line that is still showing instead of being dropped.
    LogMessage(logLine, kMessageLogSeconds, true);
    blink = true;
}

void InGameGUI::AddMissionNote(const std::string& code) { AddMissionNote(code, ""); }

// The note's full text goes into both the list and the log bar. An empty messageSet selects the
// lookup by code alone.
void InGameGUI::AddMissionNote(const std::string& code, const std::string& messageSet) {
    SmsItem* item = MakeEntry<SmsItem>(kSmsTemplate, code);
    if (!item) return;
    item->SetNoteIcon();
    const std::string content =
        WithLineBreaks(messageSet.empty() ? GetTranslate::SMS(code) : GetTranslate::SMS(code, messageSet));
    SetBody(item->objectiveText.Get(), content);
    AnnounceMessage(item->object(), content);
}

// The note flag changes only the icon; text and log line are the same either way.
void InGameGUI::AddNewSMS(const std::string& code, bool note) {
    SmsItem* item = MakeEntry<SmsItem>(kSmsTemplate, code);
    if (!item) return;
    if (note) item->SetNoteIcon();
    SetBody(item->objectiveText.Get(), WithLineBreaks(GetTranslate::SMS(code)));
    AnnounceMessage(item->object(), GetTranslate::ByCode(kNewSmsCode));
}

void InGameGUI::AddNewMMS(const std::string& code, std::shared_ptr<Sprite> pic) {
    MmsItem* item = MakeEntry<MmsItem>(kMmsTemplate, code);
    if (!item) return;
    SetBody(item->objectiveText.Get(), WithLineBreaks(GetTranslate::SMS(code)));
    // An entry without a picture slot is still announced with its text.
    if (item->mmsPic) item->mmsPic->sprite = std::move(pic);
    AnnounceMessage(item->object(), GetTranslate::ByCode(kNewSmsCode));
}

// Removes one entry per call. As new entries go in at the front, the search meets the latest one
// with this code first. Returning right after Destroy also means the loop does not go on over a
// list it has just changed.
void InGameGUI::RemoveObjectiveByCode(const std::string& code) {
    if (!messagesScroll) return;
    for (const auto& child : messagesScroll->children()) {
        auto* item = child->GetComponent<SmsItem>();
        if (!item) return;
        if (item->objectiveCode == code) {
            Destroy(child.get());
            return;
        }
    }
}

void InGameGUI::RemoveAllMessages() {
    if (!messagesScroll) return;
    for (const auto& child : messagesScroll->children()) Destroy(child.get());
}

}  // namespace game
