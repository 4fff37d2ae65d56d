// PortableLog2.h: a base-2 logarithm made of exact steps and the four operations, so a rating
// built on it comes out the same, to the last bit, on every machine and in the web build (the
// library's log2 may differ by one unit in the last place between systems).
#pragma once

#include <cmath>

namespace slipway {

/// log2(x) for x > 0, within a few units in the last place of the true value.
inline double PortableLog2(double x) {
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);  // exact: x = mantissa * 2^exponent, [0.5, 1)
    mantissa *= 2;                               // exact: [1, 2)
    exponent -= 1;
    // ln(m) = 2 atanh(z) with z = (m - 1) / (m + 1) <= 1/3: the series has shrunk below a
    // double's precision by its 20th term.
    const double z = (mantissa - 1) / (mantissa + 1), z2 = z * z;
    double term = z, sum = 0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= z2;
    }
    constexpr double kLn2 = 0.693147180559945309417232121458176568;
    return exponent + 2 * sum / kLn2;
}

}  // namespace slipway
