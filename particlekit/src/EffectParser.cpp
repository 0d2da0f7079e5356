/*
 * Turns the XML text of an effect into a list of checked emitter parameters. ParseEffect checks
 * the document and its version, then ReadEmitter fills one EmitterParams per emitter element, with
 * helpers for blending, motion and curves. Numbers pass through Read, which applies a default or
 * enforces a range. Errors found here are thrown as LoadError, so a caller gets either a complete
 * list with at least one emitter or none at all.
 */
#include "EffectParser.h"

#include "LoadError.h"
#include "PyroGraphics.h"

#include <pugixml.hpp>

#include <charconv>
#include <string_view>

namespace PyroParticles {

namespace {

// Upper limits for values in the file; a larger number is refused, not clamped.
constexpr float kMaxRate = 10000.0f;
constexpr float kMaxLife = 600.0f;
constexpr float kBig = 1.0e6f;

[[noreturn]] void Fail(const pugi::xml_node& node, const char* attribute, std::string_view why)
{
    throw LoadError(std::string("<") + node.name() + "> " + attribute + ": " + std::string(why));
}

// The shortest form that reads back to the same value; 32 characters are enough for the int and
// float limits printed here.
template <typename T> std::string Text(T value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Numbers are read without regard to the process locale.
template <typename T>
T Read(const pugi::xml_node& node, const char* attribute, T fallback, T lo, T hi)
{
    const pugi::xml_attribute found = node.attribute(attribute);
    // A missing element ends here too: pugixml gives an empty node for it, whose attributes are
    // all absent. The fallback is returned without a range check.
    if (!found) {
        return fallback;
    }
    const std::string_view text = found.value();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails although 12 was read. The range test is
    // written as a negation so that NaN, which compares false with everything, is refused as well.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= lo && value <= hi)) {
        // Appended rather than added to a literal, which GCC 12 misreads as
        // an overlapping copy at -O2.
        std::string message(1, '"');
        message.append(text).append("\" is not a number from ").append(Text(lo));
        Fail(node, attribute, message.append(" to ").append(Text(hi)));
    }
    return value;
}

// Reads two hex digits starting at the given position; the caller must have checked that they
// exist. "80" becomes 128 / 255, about 0.502.
float Hex(const pugi::xml_node& node, std::string_view text, std::size_t at)
{
    unsigned value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Testing the end catches a pair such as "1g", where parsing stops after one digit without an
    // error.
    if (error != std::errc() || end != first + 2) {
        Fail(node, "value", "colour must be #rrggbb");
    }
    return static_cast<float>(value) / 255.0f;
}

Curve::Key ReadColourKey(const pugi::xml_node& key)
{
    const std::string_view text = key.attribute("value").value();
    // The exact length of 7 makes the reads at positions 1, 3 and 5 stay inside the text.
    if (text.size() != 7 || text[0] != '#') {
        Fail(key, "value", "colour must be #rrggbb");
    }
    return {Read(key, "t", 0.0f, 0.0f, 1.0f),
            {Hex(key, text, 1), Hex(key, text, 3), Hex(key, text, 5)}};
}

// Only the first component carries the value, the one that the single-value Curve::Evaluate
// returns.
Curve::Key ReadScalarKey(const pugi::xml_node& key, float lo, float hi)
{
    return {Read(key, "t", 0.0f, 0.0f, 1.0f), {Read(key, "value", 0.0f, lo, hi), 0.0f, 0.0f}};
}

template <typename KeyReader>
void ReadCurve(const pugi::xml_node& emitter, const char* name, KeyReader readKey, Curve& curve)
{
    const pugi::xml_node track = emitter.child(name);
    std::vector<Curve::Key> keys;
    for (const pugi::xml_node& key : track.children("key")) {
        // Tested before adding, so exactly kMaxCurveKeys keys are still accepted.
        if (keys.size() == kMaxCurveKeys) {
            Fail(track, "key", "more than " + std::to_string(kMaxCurveKeys) + " keys");
        }
        keys.push_back(readKey(key));
    }
    // With no track or no keys the list is empty, and SetKeys then keeps the curve's default.
    curve.SetKeys(std::move(keys));
}

void ReadBlend(const pugi::xml_node& emitter, EmitterParams& params)
{
    const std::string_view blend = emitter.attribute("blend").as_string("normal");
    // Both modes weigh the particle by its alpha and differ in what remains of the background. At
    // alpha 0.25, normal keeps 0.75 of it, additive keeps all of it and so can only brighten.
    params.blendSource = PyroGraphics::kBlendSrcAlpha;
    if (blend == "normal") {
        params.blendDestination = PyroGraphics::kBlendInvSrcAlpha;
    } else if (blend == "additive") {
        params.blendDestination = PyroGraphics::kBlendOne;
    } else {
        Fail(emitter, "blend", "must be normal or additive");
    }
}

void ReadMotion(const pugi::xml_node& e, EmitterParams& p)
{
    const pugi::xml_node life = e.child("life");
    // The lower bound keeps a zero or negative life out of the file; a missing value leaves the
    // default from EmitterParams.
    p.life = Read(life, "value", p.life, 0.001f, kMaxLife);
    p.lifeVariance = Read(life, "variance", 0.0f, 0.0f, kMaxLife);
    const pugi::xml_node speed = e.child("speed");
    p.speed = Read(speed, "value", 0.0f, -kBig, kBig);
    p.speedVariance = Read(speed, "variance", 0.0f, 0.0f, kBig);
    const pugi::xml_node direction = e.child("direction");
    p.direction = Read(direction, "angle", 0.0f, -kBig, kBig);
    p.spread = Read(direction, "spread", 0.0f, 0.0f, kBig);
    const pugi::xml_node gravity = e.child("gravity");
    p.gravityX = Read(gravity, "x", 0.0f, -kBig, kBig);
    p.gravityY = Read(gravity, "y", 0.0f, -kBig, kBig);
    const pugi::xml_node rotation = e.child("rotation");
    p.angle = Read(rotation, "angle", 0.0f, -kBig, kBig);
    p.angleVariance = Read(rotation, "variance", 0.0f, 0.0f, kBig);
    p.spin = Read(rotation, "spin", 0.0f, -kBig, kBig);
    p.spinVariance = Read(rotation, "spin-variance", 0.0f, 0.0f, kBig);
}

EmitterParams ReadEmitter(const pugi::xml_node& e)
{
    EmitterParams p;
    p.name = e.attribute("name").value();
    p.image = e.attribute("image").value();
    if (p.image.empty()) {
        Fail(e, "image", "missing");
    }
    p.offsetX = Read(e, "x", 0.0f, -kBig, kBig);
    p.offsetY = Read(e, "y", 0.0f, -kBig, kBig);
    // Must be read before the burst, whose upper limit it is: with max 50, a burst of 60 is
    // refused.
    p.maxParticles = Read(e, "max", p.maxParticles, 1, kMaxParticlesPerEmitter);
    ReadBlend(e, p);
    const pugi::xml_node emission = e.child("emission");
    p.rate = Read(emission, "rate", 0.0f, 0.0f, kMaxRate);
    p.burst = Read(emission, "burst", 0, 0, p.maxParticles);
    ReadMotion(e, p);
    // Size may go up to kBig, while alpha below is limited to 0..1.
    ReadCurve(
        e, "size", [](const pugi::xml_node& k) { return ReadScalarKey(k, 0.0f, kBig); }, p.size);
    ReadCurve(e, "colour", ReadColourKey, p.colour);
    ReadCurve(
        e, "alpha", [](const pugi::xml_node& k) { return ReadScalarKey(k, 0.0f, 1.0f); }, p.alpha);
    return p;
}

} // namespace

std::vector<EmitterParams> ParseEffect(const std::string& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw LoadError(std::string("not an XML document: ") + parsed.description() + " at byte " +
                        std::to_string(parsed.offset));
    }
    const pugi::xml_node root = document.child("pyro");
    if (!root) {
        throw LoadError("the document element is not <pyro>");
    }
    // A missing version reads as 0 and is refused here, just like a version 2 that passes the
    // range check.
    if (Read(root, "version", 0, 0, 1000) != 1) {
        Fail(root, "version", "must be 1");
    }
    std::vector<EmitterParams> emitters;
    for (const pugi::xml_node& emitter : root.children("emitter")) {
        if (emitters.size() == kMaxEmitters) {
            Fail(root, "emitter", "more than " + std::to_string(kMaxEmitters) + " emitters");
        }
        emitters.push_back(ReadEmitter(emitter));
    }
    // An effect without emitters counts as damaged, so callers never receive an empty list.
    if (emitters.empty()) {
        Fail(root, "emitter", "none given");
    }
    return emitters;
}

} // namespace PyroParticles
