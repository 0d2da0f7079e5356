#pragma once

class CBaseTexture;
class CRenderTarget;
class CRenderTargetSprite;

// Render targets: created with count 1, loaded and listed in gResman.
// Drawing into a target is in its pixels, drawing to the back buffer in
// virtual units. There is no stack of targets: a caller keeps what
// grSetRenderTarget returns and passes it back when done. Main thread only.

CRenderTarget* grCreateRenderTarget(int width, int height);
// At count zero the target is unloaded, unlisted and deleted.
void grReleaseRenderTarget(CRenderTarget* target);
// Loads the target when needed; null for the back buffer.
CBaseTexture* grGetRenderTargetTexture(CRenderTarget* target);
// Null is the back buffer. Flushes the batch, makes the target current with
// a clip rectangle over all of it, and returns the previous target.
CRenderTarget* grSetRenderTarget(CRenderTarget* target);
// Null until the first grSetRenderTarget.
CRenderTarget* grGetRenderTarget();
// A sprite showing the target, registered under a generated name.
CRenderTargetSprite* grCreateRenderTargetSprite(CRenderTarget* target);

// A target being deleted stops being current.
void grForgetRenderTarget(const CRenderTarget* target);
