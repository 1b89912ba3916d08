/*
 * Passes message requests on to the in-game GUI held by LevelControl. The GUI is looked up afresh
 * on each call, so senders need no reference of their own; if there is none, a warning is logged
 * and the request is dropped.
 */
#include "level/gui/notes/NoteHelper.h"

#include "engine/core/Log.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

namespace {
InGameGUI* Gui() {
    InGameGUI* gui = LevelControl::gameGui.get().Get();
    if (!gui) Log::Warning("A message was sent with no in-game GUI in the scene");
    return gui;
}
}  // namespace

void NoteHelper::AddSMS(const std::string& code) {
    if (InGameGUI* gui = Gui()) gui->AddNewSMS(code, false);
}

void NoteHelper::AddMMS(const std::string& code, std::shared_ptr<Sprite> pic) {
    if (InGameGUI* gui = Gui()) gui->AddNewMMS(code, std::move(pic));
}

void NoteHelper::RemoveNote(const std::string& code) {
    if (InGameGUI* gui = Gui()) gui->RemoveObjectiveByCode(code);
}

void NoteHelper::RemoveAllNotes() {
    if (InGameGUI* gui = Gui()) gui->RemoveAllMessages();
}

}  // namespace game
