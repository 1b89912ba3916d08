#pragma once
// Screenshot requests: anyone asks, the renderer takes the picture at the end
// of the frame (a PNG of 1 to 4 times the screen size). Without a renderer a
// request stays pending and is dropped at the next request of the same path.
#include <string>
#include <vector>

namespace eng::ScreenCapture {

struct Request {
    std::string path;
    int sizeFactor = 1;
};

void Ask(std::string path, int sizeFactor = 1);
/// The renderer takes the pending requests once a frame.
std::vector<Request> TakePending();
/// True once a renderer has said it takes pictures.
bool Available();
void SetAvailable(bool available);

}  // namespace eng::ScreenCapture
