// Feeds arbitrary bytes to the field cutter and the subnet table and checks what must always
// hold, and that every row carries the values the block formulas give in 64-bit arithmetic. Input
// layout: one byte delimiter length (0-2), one byte end-marker length (0-2), four bytes index, then
// the delimiter, the end marker and the text.
#include "FieldUtils.h"
#include "SubnetTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string_view Take(std::string_view& input, std::size_t length) {
    const auto piece = input.substr(0, length);
    input.remove_prefix(piece.size());
    return piece;
}

void CheckDelimitedField(std::string_view input) {
    if (input.size() < 6) {
        return;
    }
    const std::size_t delimiterLength = static_cast<unsigned char>(input[0]) % 3;
    const std::size_t markerLength = static_cast<unsigned char>(input[1]) % 3;
    std::int32_t index = 0;
    std::memcpy(&index, input.data() + 2, sizeof index);
    input.remove_prefix(6);
    const auto delimiter = Take(input, delimiterLength);
    const auto marker = Take(input, markerLength);

    const std::string field = calc::DelimitedField(input, delimiter, marker, index);
    Require(field.size() <= input.size());
    Require(field.empty() || input.find(field) != std::string_view::npos);
    if (marker.size() == 1) {
        Require(field.find(marker.front()) == std::string::npos);
    }
    if (index < 0) {
        Require(field.empty());
    }
}

bool IsDecimal(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text == "0" || text.front() != '0');
}

// Prefix up to and including the third dot; the prefix parts never hold a dot themselves.
std::string_view PrefixOf(std::string_view address) {
    std::size_t end = 0;
    for (int dot = 0; dot < 3; ++dot) {
        end = address.find('.', end);
        Require(end != std::string_view::npos);
        ++end;
    }
    return address.substr(0, end);
}

void CheckAddress(std::string_view address, std::string_view prefix) {
    Require(address.starts_with(prefix));
    Require(IsDecimal(address.substr(prefix.size())));
}

// A fourth part of plain decimal digits, with at most a sign before them, read independently.
std::optional<std::int64_t> PlainDecimal(std::string_view text) {
    const std::string_view digits =
        text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 12 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::int64_t magnitude = std::stoll(std::string(digits));
    return text.starts_with('-') ? -magnitude : magnitude;
}

// The size-1 row's first address carries the fourth part's value n; every block's first and
// last value follow from it by truncating division, worked here in 64 bits.
void CheckBlockValues(const calc::TSubnetRows& rows, std::string_view prefix,
                      std::string_view fourthPart) {
    const std::int64_t n = std::stoll(std::string(rows[0].StartIp.substr(prefix.size())));
    if (const auto typed = PlainDecimal(fourthPart)) {
        Require(*typed == n);
    }
    for (std::size_t i = 0; i < calc::SubnetRowCount; ++i) {
        const std::int64_t size = std::int64_t{1} << i;
        const std::int64_t first = n - n % size;
        const std::int64_t last = first + size - 1;
        Require(rows[i].StartIp == std::string(prefix) + std::to_string(first));
        Require(rows[i].EndIp == std::string(prefix) + std::to_string(last));
    }
}

void CheckSubnetRows(std::string_view input) {
    std::optional<calc::TSubnetRows> rows;
    try {
        rows = calc::BuildSubnetRows(input);
    } catch (const calc::EConvertError&) {
        return;
    }
    if (!rows) {
        return;
    }
    const auto prefix = PrefixOf((*rows)[0].StartIp);
    for (std::size_t i = 0; i < calc::SubnetRowCount; ++i) {
        const auto& row = (*rows)[i];
        const int size = 1 << i;
        Require(row.IpQty == std::to_string(size));
        Require(row.SubnetMask == "255.255.255." + std::to_string(256 - size));
        Require(row.BroadcastIp == row.EndIp);
        CheckAddress(row.StartIp, prefix);
        CheckAddress(row.EndIp, prefix);
    }
    CheckBlockValues(*rows, prefix, input.substr(std::min(input.size(), prefix.size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckDelimitedField(input);
    CheckSubnetRows(input);
    return 0;
}
