#pragma once
// The game's input: one InputState for the whole program. The platform pushes
// events into it, the frame loop calls BeginFrame, and game code reads.
#include <string_view>

#include "engine/input/InputState.h"

namespace eng::Input {

InputState& State();
/// A fresh state with no axes, as at program start (tests and the test driver).
void Reset();

inline void Push(InputEvent event) { State().Push(std::move(event)); }
inline void BeginFrame(float realDeltaSeconds) { State().BeginFrame(realDeltaSeconds); }

inline bool GetKey(KeyCode code) { return State().GetKey(code); }
inline bool GetKeyDown(KeyCode code) { return State().GetKeyDown(code); }
inline bool GetKeyUp(KeyCode code) { return State().GetKeyUp(code); }
inline bool GetKey(std::string_view name) { return State().GetKey(name); }
inline bool GetKeyDown(std::string_view name) { return State().GetKeyDown(name); }
inline bool GetKeyUp(std::string_view name) { return State().GetKeyUp(name); }

inline glm::vec2 MousePosition() { return State().MousePosition(); }
inline glm::vec2 MouseDelta() { return State().MouseDelta(); }
inline glm::vec2 MouseWheel() { return State().MouseWheel(); }

inline int TouchCount() { return State().TouchCount(); }
inline const Touch& GetTouch(int index) { return State().GetTouch(index); }
inline const std::vector<Touch>& Touches() { return State().Touches(); }

inline std::vector<std::string> JoystickNames() { return State().JoystickNames(); }

inline void ConfigureAxes(std::vector<AxisSource> sources) { State().ConfigureAxes(std::move(sources)); }
inline float GetAxis(std::string_view name) { return State().GetAxis(name); }
inline float GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
inline bool GetButton(std::string_view name) { return State().GetButton(name); }
inline bool GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
inline bool GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }

inline bool HasFocus() { return State().HasFocus(); }
inline const CursorState& Cursor() { return State().Cursor(); }
inline void SetCursor(CursorState cursor) { State().SetCursor(cursor); }
inline InputDevice LastDevice() { return State().LastDevice(); }

}  // namespace eng::Input
