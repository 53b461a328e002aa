// What each product of the store gives, and the crediting of a purchase.
#pragma once

#include "shell/BridgeProtocol.h"

#include <array>

struct Product {
    int rubies = 0;
    int keys = 0;
};

// clang-format off
inline constexpr std::array<Product, kProductCount> kProducts = {{
    {900, 0}, {1500, 0}, {3300, 0}, {10800, 0}, {19500, 0}, {45000, 0},
    {1200, 10}, {4000, 30}, {7000, 60}, {16000, 150},
    {800, 100}, {2000, 500},
}};
// clang-format on

// Credits and saves the product, and presents it when a main scene exists. A number that is no product does nothing.
void creditProduct(int product);
