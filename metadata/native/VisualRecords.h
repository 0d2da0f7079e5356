#pragma once

#include "metadata/Record.h"

// The small records of looks and sounds shared by the object and level settings.
namespace MetadataNative {

struct AnimationFields {
    // The name of the sprite animation.
    String Path;
    float Delay = 0.0f;
    // Added to the drawing position.
    ::Game::IntPoint Offset;

    template <class V> void Fields(V& v)
    {
        v("Path", Path);
        v("Delay", Delay);
        v("Offset", Offset);
    }
};
using Animation = Record<AnimationFields>;

struct SoundFields {
    String Path;

    template <class V> void Fields(V& v) { v("Path", Path); }
};
using Sound = Record<SoundFields>;

struct EffectFields {
    String Path;
    ::Game::IntPoint Position;

    template <class V> void Fields(V& v)
    {
        v("Path", Path);
        v("Position", Position);
    }
};
using Effect = Record<EffectFields>;

struct KeyFrameFields {
    MetadataNative::Sound Sound;
    MetaList<Effect> Effects;

    template <class V> void Fields(V& v)
    {
        v("Sound", Sound);
        v("Effects", Effects);
    }
};
using KeyFrame = Record<KeyFrameFields>;

struct ClipFields {
    MetadataNative::Animation Animation;
    MetaList<KeyFrame> KeyFrames;

    template <class V> void Fields(V& v)
    {
        v("Animation", Animation);
        v("KeyFrames", KeyFrames);
    }
};
using Clip = Record<ClipFields>;

// Components 0 to 255; the light's strength gives the alpha.
struct MetaColorFields {
    int32_t R = 0;
    int32_t G = 0;
    int32_t B = 0;

    template <class V> void Fields(V& v)
    {
        v("R", R);
        v("G", G);
        v("B", B);
    }
};
using MetaColor = Record<MetaColorFields>;

struct LightSourceFields {
    MetadataNative::Animation Light;
    MetaColor Color;

    template <class V> void Fields(V& v)
    {
        v("Light", Light);
        v("Color", Color);
    }
};
using LightSource = Record<LightSourceFields>;

struct DecorLightFields {
    // Added to every point of LightList.
    ::Game::IntPoint Offset;
    MetadataNative::Animation Light;
    // Where the light is drawn, relative to the building.
    PointList LightList;

    template <class V> void Fields(V& v)
    {
        v("Offset", Offset);
        v("Light", Light);
        v("LightList", LightList);
    }
};
using DecorLight = Record<DecorLightFields>;

struct ParticlesItemFields {
    String Name;
    // The particle effect file.
    String Path;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Path", Path);
    }
};
using ParticlesItem = Record<ParticlesItemFields>;

struct View3DFields {
    FloatPoint Position;
    // Angles in degrees.
    FloatPoint Rotation;
    float Perspective = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Position", Position);
        v("Rotation", Rotation);
        v("Perspective", Perspective);
    }
};
using View3D = Record<View3DFields>;

} // namespace MetadataNative
