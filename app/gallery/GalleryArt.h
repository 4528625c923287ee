// The gallery's pictures, drawn in memory: a two-frame atlas (one frame trimmed) and one
// image, registered with the engine's caches under the names a file would have.
#pragma once

class GalleryArt {
  public:
    // Loads the atlas "gallery/gallery.plist" (frames gallery_star.png, gallery_ring.png)
    // and the image "gallery/ball.png"; does nothing when they are loaded already.
    static bool load();
};
