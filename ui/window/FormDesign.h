#pragma once

#include "appearance/LayoutScale.h"

#include <array>

// The form as it was designed, in design pixels (at the design digit height), which the window
// scales to its measured font; named by the design's components.
namespace FormDesign {

// A component's place within its parent: the window's client area below any title bar the window
// draws itself, or for the pane its panel.
struct TRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr TRect Image1{0, 0, DesignClientWidth, 89};
inline constexpr TRect ListView{0, 89, DesignClientWidth, 287};
inline constexpr TRect Panel1{0, 376, DesignClientWidth, 107};
inline constexpr TRect WebBrowser{2, 2, 811, 103};
inline constexpr TRect BitBtn1{584, 36, 75, 25};
// The address box is as high as its font needs; its caption as large as its text.
inline constexpr TRect IpaddressEdit{424, 38, 157, 0};
inline constexpr int IpaddressEditFramePixels = 8;
inline constexpr int StaticText1Left = 340;
inline constexpr int StaticText1Top = 40;
inline constexpr int StaticText1Margin = 2;
// The banner's picture, drawn at the screen's density.
inline constexpr int BannerPictureWidth = 400;
inline constexpr int BannerPictureHeight = 88;
// The title bar the window draws itself under Wayland.
inline constexpr int TitleStripHeight = 22;
inline constexpr int RowIconSide = 16;

struct TColumn {
    const char* caption;
    int width;
};
inline constexpr std::array<TColumn, 5> ListColumns = {{{"IP Qty.", 100},
                                                        {"Start IP", 120},
                                                        {"End IP", 120},
                                                        {"Subnet Mask", 120},
                                                        {"Brocase IP", 120}}};

} // namespace FormDesign
