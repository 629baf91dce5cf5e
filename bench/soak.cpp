// Soak: 100,000 frames of a game that uses every family at once (render
// images, actors with armatures and colliders, effects, particles, GUI trees
// of every kind, diagrams, timers, user data, sheets, string tables, sound
// effects) and changes scene every few hundred frames, with transitions,
// pushes and pops. Resident memory is printed every tenth of the run (10,000
// frames); after the first print (warm-up) it should stay flat.
// QN_SOAK_FRAMES changes the count.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "headless_game.h"

namespace {

// Written out with its sizeof in main, since the bytes include zeros at which a plain C string
// would end.
const unsigned char kBoxPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0xda, 0x63, 0x38, 0x71, 0xc2, 0xe6, 0x3f, 0x3e, 0xcc, 0x30,
                                 0x32, 0x14, 0x00, 0x00, 0x2e, 0x4c, 0xb2, 0xc1, 0xe4, 0x94, 0x0b, 0x33, 0x00,
                                 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Written as blob.csb; the script plays wave on even frames and walk on odd ones, so these names
// must match the script's. wave has no loop flag, so it can finish and lead to
// OnFinishActorAnimation, which carries on with walk. Two of its events share frame 2, and the
// third sits on its last frame, 6.
const char* kBlob = R"({
  "version": 1,
  "name": "blob",
  "bones": [
    {"name": "body", "displays": [{"image": "box.png"}]},
    {"name": "hand", "parent": "body", "x": 20, "drawOrder": 1, "displays": [{"image": "box.png", "scaleX": 0.5, "scaleY": 0.5}]}
  ],
  "movements": [
    {"name": "wave", "duration": 6,
     "bones": {"hand": [{"frame": 0, "rotation": 0}, {"frame": 6, "rotation": 90}]},
     "events": [{"frame": 2, "name": "up"}, {"frame": 2, "name": "again"}, {"frame": 6, "name": "down"}]},
    {"name": "walk", "duration": 30, "loop": true,
     "bones": {"body": [{"frame": 0, "y": 0}, {"frame": 15, "y": 10}, {"frame": 30, "y": 0}]}},
    {"name": "blink", "duration": 1}
  ]
}
)";
const char* kSpark = R"({
  "version": 1,
  "name": "spark",
  "bones": [
    {"name": "core", "displays": [{"image": "box.png"}]}
  ],
  "movements": [
    {"name": "burst", "duration": 45,
     "bones": {"core": [{"frame": 0, "scaleX": 1, "scaleY": 1}, {"frame": 45, "scaleX": 3, "scaleY": 3}]},
     "events": [{"frame": 30, "name": "flash"}]},
    {"name": "glow", "duration": 20, "loop": true,
     "bones": {"core": [{"frame": 0, "rotation": 0}, {"frame": 20, "rotation": 360}]}}
  ]
}
)";
// Started every tenth frame by its file name, spark.plist, which must stay the same in main and in
// the script.
const char* kParticle = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>maxParticles</key><integer>20</integer>
    <key>duration</key><real>2.0</real>
    <key>particleLifespan</key><real>0.5</real>
    <key>speed</key><real>40</real>
</dict>
</plist>
)";

// Each frame stores the IDs it made as one record in made; beyond 30 records the oldest is
// released, so the live set stops growing. d and g stay 0 on frames that make no diagram or GUI,
// and the removals are passed that 0 too. Every 600 frames the rest goes in bulk, with colliders
// and diagrams removed one by one before made is emptied, or their IDs would be lost. Scenes
// follow a 400-frame cycle: frame 100 asks for type 100 % 22 + 1 = 13, 200 pushes, 300 pops, 350
// switches directly.
const char* kScript = R"(
frame = 0
local made = {}
local function keep(id) made[#made + 1] = id end
function InitEngine()
  qn_LoadStringTable("strings.txt")
end
function UpdateEngine(ms)
  frame = frame + 1
  local x, y = frame % 1136, (frame * 7) % 640
  -- world
  local r = qn_AddRenderImage("box.png"); qn_SetRenderImagePosition(r, x, y)
  local a = qn_AddActor(); qn_SetActorPosition(a, x, y); qn_AddActorSprite(a, "box.png")
  qn_SetActorAnimation(a, "blob"); qn_PlayActorAnimation(a, frame % 2 == 0 and "wave" or "walk")
  local col = qn_AddColliderCircle(a, 0, 0, 10)  -- colliders outlive their actor
  -- a diagram every fifth frame: a circle of dots is hundreds of triangles
  local d = 0
  if frame % 5 == 0 then d = qn_AddDiagram(); qn_DiagramRenderCircle(d, 5); qn_SetDiagramPosition(d, x, y) end
  if frame % 6 == 0 then qn_PlayEffect(x, y, "spark", "burst", 1) end
  if frame % 10 == 0 then qn_PlayParticle(x, y, "spark.plist", 1) end
  -- GUI
  local g = 0
  if frame % 8 == 0 then
    g = qn_AddGUI(frame % 9, 0, "w")
    qn_SetGUIPosition(g, x, y); qn_SetGUISize(g, 100, 60); qn_SetGUIText(g, "n" .. frame)
    local c = qn_AddGUI(1, g, "b"); qn_SetGUITexture(c, "box.png")
  end
  -- services
  if frame % 10 == 0 then
    qn_SaveUserInteger("k" .. frame % 20, frame); qn_GetUserInteger("k3")
    local s = qn_MakeDataSheet("sheet.csv", 44); qn_GetDataSheetValue(s, 1, 1); qn_DeleteDataSheet(s)
    qn_GetString("TITLE")
    qn_PlaySoundEffect("beep.wav")
    qn_AddTimer(50, false)
  end
  keep({ r = r, a = a, d = d, g = g, col = col })
  -- let go of what was made some frames ago, in bulk now and then
  if #made > 30 then
    local old = table.remove(made, 1)
    qn_RemoveRenderImage(old.r); qn_RemoveActor(old.a); qn_RemoveDiagram(old.d); qn_RemoveGUI(old.g)
    qn_RemoveCollider(old.col)
  end
  if frame % 600 == 0 then
    for _, old in ipairs(made) do qn_RemoveCollider(old.col); qn_RemoveDiagram(old.d) end
    qn_RemoveAllActor(); qn_RemoveAllRenderImage(); qn_RemoveAllGUI(); qn_StopAllParticle(); qn_StopAllEffect()
    made = {}
  end
  -- scenes
  local phase = frame % 400
  if phase == 100 then qn_ReplaceScene(0.3, frame % 22 + 1)
  elseif phase == 200 then qn_PushScene()
  elseif phase == 300 then qn_PopScene()
  elseif phase == 350 then qn_ReplaceScene(0, 0) end
end
function OnTimer(id) qn_RemoveTimer(id) end
function OnFinishActorAnimation(id, name) qn_PlayActorAnimation(id, "walk") end
)";

// A short mono 16-bit WAV of silence.
std::string wav() {
    // Integer division gives 1102 samples, about 50 ms, which at two bytes each make 2204 bytes of
    // sound data.
    const int rate = 22050, samples = rate / 20;
    std::string out = "RIFF";
    // WAV numbers are stored low byte first; shifting gives that order on any machine, so 22050
    // (0x5622) becomes 22 56 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers after them plus 2204 of
    // data give 2240, in a file of 2244.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    // Length of the format fields that follow: 16 bytes, from the PCM tag to the bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two-byte samples, so 44100. The next field is the bytes per
    // sample frame, 2, and must agree with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    out.append(samples * 2, '\0');
    return out;
}

// Finds the VmRSS line that Linux keeps for the process and reads the number after its
// six-character label; atol skips the blanks before the digits and stops at the unit after them.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    // Reached when the file cannot be opened or has no such line, so a printed -1 means that no
    // figure was available.
    return -1;
}

}  // namespace

int main() {
    // Set before the game starts, so that SDL finds it when it opens audio and the beeps need no
    // sound device. The final 1 replaces a value already in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* env = std::getenv("QN_SOAK_FRAMES");
    const long frames = env ? std::atol(env) : 100000;
    HeadlessGame game("qn-bench-soak");
    game.writeFile("box.png", std::string(reinterpret_cast<const char*>(kBoxPng), sizeof kBoxPng));
    // The names written from here on are the ones the script and the animation texts refer to, and
    // the files are in place before start is given the script.
    game.writeFile("blob.csb", kBlob);
    game.writeFile("spark.csb", kSpark);
    game.writeFile("spark.plist", kParticle);
    game.writeFile("sheet.csv", "a,b\n1,2\n");
    game.writeFile("strings.txt", "TITLE=soak\n");
    game.writeFile("beep.wav", wav());
    if (!game.start(kScript)) {
        std::printf("soak: the runtime did not start\n");
        return 1;
    }
    std::printf("soak: %ld frames, every family, scene changes every 100 frames\n", frames);
    const auto t0 = std::chrono::steady_clock::now();
    for (long done = 0; done < frames;) {
        // A tenth of the run, but at least one frame, and never past the end: 100000 frames give
        // ten steps of 10000, while 25 give twelve steps of 2 and a last one of 1.
        const long step = std::min<long>(std::max<long>(frames / 10, 1), frames - done);
        game.run(static_cast<int>(step));
        done += step;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("  frame %6ld  resident %7ld KiB  %.1f s\n", done, residentKiB(), s);
        // Shows each figure at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("soak: %.1f s in all, %.0f us a frame\n", s, s * 1e6 / frames);
    return 0;
}
