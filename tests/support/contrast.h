// contrast.h: measuring colours as people see them: the contrast ratio of two colours, the
// colour-vision deficiencies simulated, and how far apart two colours look.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace slipway::testing {

/// A colour of a drawn pixel, each channel 0..1 as stored (sRGB).
struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb Of(uint32_t argb) {
        return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0};
    }
};

inline double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double FromLinear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

/// The relative luminance of WCAG 2.
inline double Luminance(Rgb c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

/// The contrast ratio of WCAG 2, from 1 (the same) to 21 (black on white).
inline double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

/// What a player with the deficiency sees: the matrices of Machado, Oliveira and Fernandes
/// (2009) at full severity, applied in linear RGB.
inline Rgb Simulated(Rgb c, Deficiency d) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                         {0.114503, 0.786281, 0.099216},
                                         {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                                         {-0.078411, 0.930809, 0.147602},
                                         {0.004733, 0.691367, 0.303900}}};
    const Matrix& m = d == Deficiency::Protanopia     ? kProtanopia
                      : d == Deficiency::Deuteranopia ? kDeuteranopia
                                                      : kTritanopia;
    const double in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {FromLinear(out[0]), FromLinear(out[1]), FromLinear(out[2])};
}

/// CIE L*a*b* under D65.
struct Lab {
    double l = 0, a = 0, b = 0;
};
inline Lab ToLab(Rgb c) {
    const double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
/// How far apart two colours look (CIE 1976 Delta E: about 2.3 is just noticeable).
inline double DeltaE(Rgb p, Rgb q) {
    const Lab a = ToLab(p), b = ToLab(q);
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) +
                     (a.b - b.b) * (a.b - b.b));
}

}  // namespace slipway::testing
