#pragma once

// The soft hyphen: never drawn, a place where a line may break.
constexpr char16_t kSoftHyphen = 173;
