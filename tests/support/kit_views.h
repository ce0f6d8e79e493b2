#pragma once
/// Scenes that show the kit's views, which no screen of the game uses, so that ladder-drive can look at them and
/// tests can play them: a tab bar over three pages, a segmented row, a row of page dots and a mesh texture view.
///
///     ladder::testing::ShowKitTabBar();   // TabBarViewController over the root, its first tab selected
///
/// Each shows over the screen that is open, on the screens' background (the mesh texture view hides the screens so
/// that the world shows).

class TabBarViewController;
class MeshTexture;
class UIScrollViewDot;
class UISegment;

namespace ladder::testing {

TabBarViewController& ShowKitTabBar();
UISegment* ShowKitSegment();
UIScrollViewDot* ShowKitDots();
MeshTexture* ShowKitMeshTexture();

}  // namespace ladder::testing
