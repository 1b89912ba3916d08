#pragma once
// What the game asks of the program it runs in: quitting, opening an address,
// the frame-rate cap, the data folder and a few facts about the machine.
#include <string>

namespace eng::Application {

/// Ends the game loop after the current frame.
void Quit();
bool IsQuitting();

/// Frames per second the loop waits for; 40 by default, survives scene loads.
/// 0 or less: no cap.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Opens an http or https address in the system's browser (never a shell).
bool OpenAddress(const std::string& url);

int SystemMemoryMB();
std::string PlatformKind();
std::string Version();
/// The folder that holds the save.
std::string DataPath();
void SetDataPath(std::string path);
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool development);
/// The game never runs inside an editor.
inline bool IsEditor() { return false; }

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalTime Now();

}  // namespace eng::Application
