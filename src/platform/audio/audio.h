#pragma once
// What the game uses of audio: the system (device, clips, master volume, pause), sources
// with pitch, and the music player.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music.h"
