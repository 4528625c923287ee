// How the design resolution maps onto a window of another shape.
#pragma once

namespace engine {

enum class ResolutionPolicy {
    // The whole design width is visible; the visible height follows the window.
    FixedWidth,
    // The whole design height is visible; the visible width follows the window.
    FixedHeight,
};

}  // namespace engine
