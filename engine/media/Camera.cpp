/*
 * Keeps the list of live cameras behind main() and the per-layer culling distances. The distances
 * are held twice: authoredDistances_ is the content form, layerCullDistances_ the fixed array that
 * lookups read. SetLayerCullDistances writes both, and OnValidate fills the array from the
 * content.
 */
#include "engine/media/Camera.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

namespace {
// Live cameras in the order they became live, for `main`.
std::vector<Ref<Camera>>& LiveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
} // namespace

Camera* Camera::main() {
    // The tag is tested on each call, so retagging a live camera needs no change to the list.
    for (const Ref<Camera>& ref : LiveCameras())
        if (Camera* camera = ref.get(); camera && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    LiveCameras().emplace_back(this);
}

void Camera::OnDisable() {
    auto& cameras = LiveCameras();
    // References that have become null are swept out along with this camera.
    std::erase_if(cameras, [this](const Ref<Camera>& ref) { return !ref || ref.get() == this; });
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
    if (distances.size() != kLayerCount) {
        Log::Error("Camera " + entity().name() + ": layerCullDistances needs " + std::to_string(kLayerCount) +
                       " entries (one per layer), got " + std::to_string(distances.size()) + "; unchanged.",
                   this);
        return;
    }
    std::copy(distances.begin(), distances.end(), layerCullDistances_.begin());
    // Without this copy a later OnValidate would bring back the old authored distances.
    authoredDistances_ = distances;
}

float Camera::CullDistance(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return farClipPlane_;
    const float distance = layerCullDistances_[static_cast<size_t>(layer)];
    return distance > 0 ? distance : farClipPlane_;
}

void Camera::OnValidate() {
    SetFieldOfView(fieldOfView_);
    if (authoredDistances_.empty()) return;
    if (authoredDistances_.size() != kLayerCount) {
        Log::Error("Camera " + entity().name() + ": layerCullDistances has " +
                       std::to_string(authoredDistances_.size()) + " entries, expected " +
                       std::to_string(kLayerCount) +
                       "; the missing layers use 0 and extra entries are ignored.",
                   this);
        // resize both pads and cuts: 3 entries become 32 with 0 from layer 3 on, while 40 lose
        // their last 8. Without the cut the copy below would write past the array.
        authoredDistances_.resize(kLayerCount, 0.0f);
    }
    std::copy(authoredDistances_.begin(), authoredDistances_.end(), layerCullDistances_.begin());
}

} // namespace Engine
