---@meta
-- Definitions of the qnrun script API for the Lua language server: every qn_ function
-- and the callbacks a game may define. Written by tools/apiref from the registration
-- tables (run `make api-docs`); do not edit. See docs/api.md for the conversion rules.

-- System: OS type, screen size, log

---The platform code the game runs on: always 2 (Android), also on the desktop.
---@return integer
function qn_GetOSType() end

---The width of the script's screen in points: 1136, the design width (0 before the engine has started).
---@return integer
function qn_GetScreenWidth() end

---The height of the script's screen in points: 640, the design height (0 before the engine has started).
---@return integer
function qn_GetScreenHeight() end

---Writes the text as one line to the debug log (cut at 4096 bytes) and sends "\"qn_Debug\":" followed by the whole text to the host application with code -1. The colour is accepted and ignored; no text logs an empty line.
---@param text string
---@param colour integer (int)
function qn_Log(text, colour) end

-- Script files

---Runs a Lua file of the game folder in the script state now and adds its name to the list that qn_ReloadLuaFiles runs again. A missing file runs as an empty chunk without a message (a warning under --dev) and is listed all the same; a syntax error logs the loader's message.
---@param fileName string
function qn_RegisterLuaUserFile(fileName) end

---Runs every registered file again, in the order they were registered, in the same script state: whatever they define at top level is redefined; InitEngine is not called again.
function qn_ReloadLuaFiles() end

-- Time and timers

---Wall-clock time in milliseconds since 1970, modulo 2^32 (it wraps about every 49.7 days), so only differences of nearby readings mean anything.
---@return integer
function qn_GetCurrentTime() end

---Adds a timer counted in the engine's frame time (time scale and pause apply) and returns its ID (from 1, never reused, not even after a restart). OnTimer(id) comes in the first update after intervalMs milliseconds, at most once an update; with loop it goes on every interval, else it fires once and is removed.
---@param intervalMs integer (int)
---@param loop boolean (bool)
---@return integer
function qn_AddTimer(intervalMs, loop) end

---Removes a timer at the end of the next timer update (from an OnTimer handler: at the end of the current one), so a timer already due then fires once more. A stale ID does nothing.
---@param timerId integer (unsigned)
function qn_RemoveTimer(timerId) end

-- Random numbers

---Seeds the random generator shared with math.random: the same seed gives the same numbers again.
---@param seed integer (unsigned)
function qn_SetRandomSeed(seed) end

---A random whole number from min to max, both included (swapped when min is larger).
---@param min integer (int)
---@param max integer (int)
---@return integer
function qn_GetRandomNumber(min, max) end

-- Vector and geometry math

---Makes (x2 - x1, y2 - y1) the current vector and works out its length, direction and angles, which the getters below read until the next call. No design/screen conversion.
---@param x1 number (float)
---@param y1 number (float)
---@param x2 number (float)
---@param y2 number (float)
function qn_SetVector2D(x1, y1, x2, y2) end

---The length of the current vector (set by qn_SetVector2D).
---@return number
function qn_GetVector2DLength() end

---x of the current vector scaled to length 1; 0 for a zero vector.
---@return number
function qn_GetVector2DNormalX() end

---y of the current vector scaled to length 1; 0 for a zero vector.
---@return number
function qn_GetVector2DNormalY() end

---The signed angle in degrees of the current vector, clockwise from straight up (0 for a zero vector). Angles use 3.14 for pi, so a right angle reads 90.0456.
---@return number
function qn_GetVectorAngleDegree() end

---The unsigned angle in radians between the current vector and straight up; NaN for a zero vector.
---@return number
function qn_GetVectorAngleRadian() end

---The counterclockwise angle in degrees from the reference direction to the vector, -180 to 180 (3.14 taken for pi: (0, 1) from (1, 0) is 90.0456); lengths do not matter, 0 when either is zero. Uses no state.
---@param vectorX number (float)
---@param vectorY number (float)
---@param referenceX number (float)
---@param referenceY number (float)
---@return number
function qn_GetVectorAngle(vectorX, vectorY, referenceX, referenceY) end

---x of the current vector turned clockwise by the given degrees; the current vector stays as it is.
---@param degrees number (float)
---@return number
function qn_GetVector2DRotationX(degrees) end

---y of the current vector turned clockwise by the given degrees; the current vector stays as it is.
---@param degrees number (float)
---@return number
function qn_GetVector2DRotationY(degrees) end

---The distance of the point (px, py) from the infinite line through (x1, y1) and (x2, y2). A vertical line is measured as a very steep one, so results near it are off by about 0.01.
---@param px number (float)
---@param py number (float)
---@param x1 number (float)
---@param y1 number (float)
---@param x2 number (float)
---@param y2 number (float)
---@return number
function qn_GetDistancePointToLine(px, py, x1, y1, x2, y2) end

---Tests the segment from (x1, y1) to (x2, y2) against the disc of the radius around (cx, cy) and keeps the result for the four functions below: when they meet, the points where the segment's line cuts the circle.
---@param cx number (float)
---@param cy number (float)
---@param radius number (float)
---@param x1 number (float)
---@param y1 number (float)
---@param x2 number (float)
---@param y2 number (float)
function qn_SetSegmentToCircle(cx, cy, radius, x1, y1, x2, y2) end

---Whether the segment and circle of the last qn_SetSegmentToCircle meet (a segment wholly inside counts).
---@return boolean
function qn_IsCrossSegmentToCircle() end

---How many cut points the last qn_SetSegmentToCircle found: 0, 1 or 2.
---@return integer
function qn_GetCrossCountSegmentToCircle() end

---x of cut point 1 or 2 of the last qn_SetSegmentToCircle; 0 for a point not found and for any other number.
---@param point integer (unsigned)
---@return number
function qn_GetCrossPositionXSegmentToCircle(point) end

---y of cut point 1 or 2 of the last qn_SetSegmentToCircle; 0 for a point not found and for any other number.
---@param point integer (unsigned)
---@return number
function qn_GetCrossPositionYSegmentToCircle(point) end

-- Image packs and textures

---Registers the named frames that an image pack's property list describes, cut from its image; skeletal animations made afterwards find their images among them by name. Functions that take an image file name read files, not these frames. Reports nothing itself.
---@param plistFile string
---@param imageFile string
function qn_LoadImagePack(plistFile, imageFile) end

---Makes a recoloured copy of an image file, every visible pixel's hue shifted (180 is a whole turn), its saturation and lightness shifted by percentages (-100 to 100), and returns its ID for the ...HSL functions; 0, with "initWithImageFile Failed.. [name]" logged, when the file cannot be decoded.
---@param fileName string
---@param hue integer (int)
---@param saturation integer (int)
---@param lightness integer (int)
---@return integer
function qn_CreateTextureHSL(fileName, hue, saturation, lightness) end

---Forgets an HSL texture; what already shows it keeps it until it lets go. IDs are not reused; a stale ID does nothing.
---@param textureId integer (unsigned)
function qn_DeleteTextureHSL(textureId) end

---Makes a copy of an image file with every visible pixel the opaque colour (channels 0-255) and returns its ID for the ...Tint functions; 0, with "initWithImageFile Failed.. [name]" logged, when the file cannot be decoded.
---@param fileName string
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
---@return integer
function qn_CreateTextureTint(fileName, r, g, b) end

---Forgets a tint texture; what already shows it keeps it until it lets go. IDs are not reused; a stale ID does nothing.
---@param textureId integer (unsigned)
function qn_DeleteTextureTint(textureId) end

---The width in points of an image file (loaded and kept if it is not yet); 0, with "initWithImageFile Failed.. [name]" logged, when it cannot be decoded.
---@param fileName string
---@return integer
function qn_GetTextureWidth(fileName) end

---The height in points of an image file (loaded and kept if it is not yet); 0, with "initWithImageFile Failed.. [name]" logged, when it cannot be decoded.
---@param fileName string
---@return integer
function qn_GetTextureHeight(fileName) end

-- Scenes

---Ends the current scene and shows the one qn_PushScene covered, with its objects, from the next frame; new objects go into it at once. Popping the only scene ends the game.
function qn_PopScene() end

---Covers the current scene with a new, empty one (shown from the next frame, without a transition); objects made from now on go into it, until qn_PopScene brings the old one back.
function qn_PushScene() end

---Makes a new, empty scene at once (objects made from now on go into it) and shows it from the next frame, directly for type 0 or through transition 1 to 22 lasting the given seconds; any other type does nothing. The old scene is released when it has gone.
---@param seconds number (float)
---@param type integer (int)
function qn_ReplaceScene(seconds, type) end

-- Render images

---Shows a whole image file in the current scene's object layer, centred at (0, 0), z-order 0, and returns its ID (IDs never reused). 0, with "initWithImageFile Failed.. [name]" logged, when the image cannot be loaded; the failed add uses an ID up. It stays (in its scene) until removed, also across restarts.
---@param fileName string
---@return integer
function qn_AddRenderImage(fileName) end

---Removes the render image. A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemoveRenderImage(id) end

---Removes every render image; IDs go on counting from where they were.
function qn_RemoveAllRenderImage() end

---Places the image's centre at (x, y), in design points of the object layer (no conversion). A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetRenderImagePosition(id, x, y) end

---Turns the image to the given angle in degrees, clockwise. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
function qn_SetRenderImageRotation(id, degrees) end

---Sets both scales (1.0 the image's size; negative mirrors). A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetRenderImageScale(id, scale) end

---Sets the horizontal scale (1.0 the image's size; negative mirrors). A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetRenderImageScaleX(id, scale) end

---Sets the vertical scale (1.0 the image's size; negative mirrors). A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetRenderImageScaleY(id, scale) end

---Tints the image: each channel 0-255 multiplies the pixels' (255, 255, 255 shows them as they are). A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
function qn_SetRenderImageColor(id, r, g, b) end

---Sets the opacity, 0 (transparent) to 255 (opaque). A stale ID does nothing.
---@param id integer (unsigned)
---@param opacity integer (byte)
function qn_SetRenderImageOpacity(id, opacity) end

---x of the image's centre; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetRenderImagePositionX(id) end

---y of the image's centre; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetRenderImagePositionY(id) end

---The rotation in degrees, clockwise; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetRenderImageRotation(id) end

---The horizontal scale; 1.0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetRenderImageScaleX(id) end

---The vertical scale; 1.0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetRenderImageScaleY(id) end

---Sets the z-order in the object layer: higher is drawn above, equal ones in the order they were added. A stale ID does nothing.
---@param id integer (unsigned)
---@param zOrder integer (int)
function qn_SetRenderImageZOrder(id, zOrder) end

---The z-order; 0 for a stale ID.
---@param id integer (unsigned)
---@return integer
function qn_GetRenderImageZOrder(id) end

---Shows the image again. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowRenderImage(id) end

---Hides the image; it keeps its place and settings. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideRenderImage(id) end

-- Actors

---Makes an actor, an empty shown object in the current scene's object layer at (0, 0), and returns its ID. IDs count from 1 and start again at 1 after qn_RemoveAllActor. An actor stays (in its scene) until removed, also across restarts.
---@return integer
function qn_AddActor() end

---Removes the actor with its sprites and animation. A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemoveActor(id) end

---Removes every actor; the next qn_AddActor returns 1 again.
function qn_RemoveAllActor() end

---Sets the z-order in the object layer: higher is drawn above. A stale ID does nothing.
---@param id integer (unsigned)
---@param zOrder integer (int)
function qn_SetActorZOrder(id, zOrder) end

---The z-order; 0 for a stale ID.
---@param id integer (unsigned)
---@return integer
function qn_GetActorZOrder(id) end

---Places the actor at (x, y) in design points. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetActorPosition(id, x, y) end

---Sets x in design points. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
function qn_SetActorPositionX(id, x) end

---Sets y in design points. A stale ID does nothing.
---@param id integer (unsigned)
---@param y number (float)
function qn_SetActorPositionY(id, y) end

---x in design points; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorPositionX(id) end

---y in design points; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorPositionY(id) end

---Sets both scales (1.0 natural size; negative mirrors). A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetActorScale(id, scale) end

---Sets the horizontal scale. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetActorScaleX(id, scale) end

---Sets the vertical scale. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetActorScaleY(id, scale) end

---The horizontal scale; 1.0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorScaleX(id) end

---The vertical scale; 1.0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorScaleY(id) end

---Turns the actor to the angle in degrees, clockwise. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
function qn_SetActorRotation(id, degrees) end

---The rotation in degrees, clockwise; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorRotation(id) end

---Tints the actor's sprites added so far and its animation, channels 0-255 (255, 255, 255 shows them as they are). A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
function qn_SetActorColor(id, r, g, b) end

---Sets the opacity from 0.0 (transparent) to 1.0 (opaque; values outside are taken as the nearer end) of the sprite shown now and of the animation. Unlike render images this is not 0-255. A stale ID does nothing.
---@param id integer (unsigned)
---@param opacity number (float)
function qn_SetActorOpacity(id, opacity) end

---The opacity, 0.0 to 1.0 (kept in 256 steps); 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetActorOpacity(id) end

---Adds an image file as a hidden sprite of the actor, centred on it, and returns its index (from 1) for qn_ShowActorSprite; -1 for a stale ID or an image that cannot be loaded (which logs "initWithImageFile Failed.. [name]").
---@param id integer (unsigned)
---@param fileName string
---@return integer
function qn_AddActorSprite(id, fileName) end

---Adds an HSL texture (qn_CreateTextureHSL) as a hidden sprite and returns its index (from 1); -1 for a stale actor or texture ID.
---@param id integer (unsigned)
---@param textureId integer (unsigned)
---@return integer
function qn_AddActorSpriteHSL(id, textureId) end

---Adds a tint texture (qn_CreateTextureTint) as a hidden sprite and returns its index (from 1); -1 for a stale actor or texture ID.
---@param id integer (unsigned)
---@param textureId integer (unsigned)
---@return integer
function qn_AddActorSpriteTint(id, textureId) end

---Removes sprite number index (from 1); the sprites after it move down one index. An index out of range or a stale ID does nothing.
---@param id integer (unsigned)
---@param index integer (int)
function qn_RemoveActorSprite(id, index) end

---Shows sprite number index (from 1) and hides the others; an index out of range hides them all. A stale ID does nothing.
---@param id integer (unsigned)
---@param index integer (int)
function qn_ShowActorSprite(id, index) end

---Hides every sprite of the actor (its animation stays). A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideAllActorSprite(id) end

---Gives the actor the skeletal animation of "<armature>.csb" in the game folder (replacing any earlier one), drawn above its sprites; it stays invisible until an action is played. A stale ID does nothing.
---@param id integer (unsigned)
---@param armature string
function qn_SetActorAnimation(id, armature) end

---Plays the named action of the actor's animation from its start and shows it; a one-shot action ends with OnFinishActorAnimation(id, action) and hides again. A stale ID does nothing.
---@param id integer (unsigned)
---@param action string
function qn_PlayActorAnimation(id, action) end

---Plays the named action from a point of its length, 0.0 (start) to 1.0 (end), clamped. A stale ID does nothing.
---@param id integer (unsigned)
---@param action string
---@param position number (float)
function qn_PlayActorAnimationWithStartPosition(id, action, position) end

---Stops the actor's animation and hides it (no finish callback). A stale ID does nothing.
---@param id integer (unsigned)
function qn_StopActorAnimation(id) end

---Pauses the actor's animation where it is. A stale ID does nothing.
---@param id integer (unsigned)
function qn_PauseAnimation(id) end

---Resumes the actor's paused animation. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ResumeAnimation(id) end

---Sets the speed of the actor's animation: 1.0 normal, 2.0 twice as fast. A stale ID does nothing.
---@param id integer (unsigned)
---@param speed number (float)
function qn_SetAnimationSpeed(id, speed) end

---The name of the action last played on the actor; "" for a stale ID or none played.
---@param id integer (unsigned)
---@return string
function qn_GetActorAnimationName(id) end

---The length of the current action in whole milliseconds (at 60 frames a second); 0 for a stale ID or no animation.
---@param id integer (unsigned)
---@return integer
function qn_GetActorAnimationDuration(id) end

---How far the current action has played, 0.0 to 1.0; 0 for a stale ID or no animation.
---@param id integer (unsigned)
---@return number
function qn_GetActorAnimationPlayRate(id) end

---Shows an image file on the named bone of the actor's animation in place of its own image, following the bone. Nothing when the image, the bone or "empty.png" in the game folder is missing, or for a stale ID.
---@param id integer (unsigned)
---@param bone string
---@param fileName string
function qn_ChangeActorAnimationImage(id, bone, fileName) end

---Like qn_ChangeActorAnimationImage with an HSL texture (qn_CreateTextureHSL); a stale texture or actor ID does nothing.
---@param id integer (unsigned)
---@param bone string
---@param textureId integer (unsigned)
function qn_ChangeActorAnimationImageHSL(id, bone, textureId) end

---Like qn_ChangeActorAnimationImage with a tint texture (qn_CreateTextureTint); a stale texture or actor ID does nothing.
---@param id integer (unsigned)
---@param bone string
---@param textureId integer (unsigned)
function qn_ChangeActorAnimationImageTint(id, bone, textureId) end

---Shows the actor. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowActor(id) end

---Hides the actor with its sprites and animation. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideActor(id) end

---Whether the actor is shown (true after qn_AddActor); false for a stale ID.
---@param id integer (unsigned)
---@return boolean
function qn_IsShowActor(id) end

-- Colliders

---Attaches a circle to an actor, its centre offset from the actor's position (design points; the actor's rotation and scale are not applied), and returns the collider's ID (never reused); 0 when the actor does not exist. Its debug outline shows in opaque white until hidden.
---@param actorId integer (unsigned)
---@param offsetX number (float)
---@param offsetY number (float)
---@param radius number (float)
---@return integer
function qn_AddColliderCircle(actorId, offsetX, offsetY, radius) end

---Attaches an axis-aligned rectangle of the full width and height to an actor, centred at the offset from the actor's position, and returns its ID; 0 when the actor does not exist. Its debug outline shows in opaque white until hidden.
---@param actorId integer (unsigned)
---@param offsetX number (float)
---@param offsetY number (float)
---@param width number (float)
---@param height number (float)
---@return integer
function qn_AddColliderRect(actorId, offsetX, offsetY, width, height) end

---Removes the collider at once, with no OnCollisionEnd for its contacts. Removing the actor does not remove its colliders. A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemoveCollider(id) end

---Sets the z-order of the collider's outline in the object layer. A stale ID does nothing.
---@param id integer (unsigned)
---@param zOrder integer (int)
function qn_SetColliderZOrder(id, zOrder) end

---Redraws the collider's outline in the colour, channels 0-255. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
function qn_SetColliderColor(id, r, g, b) end

---Shows the collider's debug outline. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowCollider(id) end

---Hides the collider's debug outline; the collider keeps colliding. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideCollider(id) end

---The ID of the actor the collider is attached to; 0 for a stale ID.
---@param id integer (unsigned)
---@return integer
function qn_GetColliderOwner(id) end

---Records otherId as touching the collider without calling the script, so no OnCollisionBegin comes for that pair until it has ended. A stale ID does nothing.
---@param id integer (unsigned)
---@param otherId integer (unsigned)
function qn_SetCollisionBegin(id, otherId) end

---Forgets that otherId touches the collider without calling the script, so a pair still touching gets OnCollisionBegin again. A stale ID does nothing.
---@param id integer (unsigned)
---@param otherId integer (unsigned)
function qn_SetCollisionEnd(id, otherId) end

---Whether two circles touch or overlap (just touching counts). Uses no collider.
---@param x1 number (float)
---@param y1 number (float)
---@param radius1 number (float)
---@param x2 number (float)
---@param y2 number (float)
---@param radius2 number (float)
---@return boolean
function qn_IsCollisionCircleToCircle(x1, y1, radius1, x2, y2, radius2) end

---Whether the segment from (x1, y1) to (x2, y2) meets the disc of the radius around (cx, cy) (a segment wholly inside counts). Uses no collider.
---@param cx number (float)
---@param cy number (float)
---@param radius number (float)
---@param x1 number (float)
---@param y1 number (float)
---@param x2 number (float)
---@param y2 number (float)
---@return boolean
function qn_IsCollisionSegmentToCircle(cx, cy, radius, x1, y1, x2, y2) end

-- GUI windows

---Makes a widget as the last child of parentId (0: the root window, which spans the screen) and returns its ID (from 1, never reused); 0 when the parent does not exist. Type 1 button, 2 check button, 3 scroll window, 4 progress bar, 5 text box, 6 edit box, 7 clipping window, 8 page view, 1004 radial countdown, any other a plain window.
---@param type integer (int)
---@param parentId integer (unsigned)
---@param name string
---@return integer
function qn_AddGUI(type, parentId, name) end

---Removes the window and destroys its descendants (their IDs still answer getters until qn_RemoveAllGUI, but they neither draw nor take touches). A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemoveGUI(id) end

---Removes every window, the root included, and makes a new root window in the scene current now; call it after qn_ReplaceScene to show widgets in the new scene. IDs go on counting.
function qn_RemoveAllGUI() end

---The name given to qn_AddGUI; "ERROR! NOT FOUND GUI" for a stale ID.
---@param id integer (unsigned)
---@return string
function qn_GetGUIName(id) end

---The ID of a window with that name, searched depth first from the root, last child first; 0 when none has it.
---@param name string
---@return integer
function qn_GetGUIIDByName(name) end

---Places the window's lower-left corner at (x, y) in its parent's coordinates (design points). Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetGUIPosition(id, x, y) end

---Sets x of the lower-left corner in the parent's coordinates. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
function qn_SetGUIPositionX(id, x) end

---Sets y of the lower-left corner in the parent's coordinates. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param y number (float)
function qn_SetGUIPositionY(id, y) end

---Places the window across its parent: kind 0 offset from the left edge, 1 centred plus offset, 2 offset from the right edge, any other x = 0. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param kind integer (int)
---@param offset number (float)
function qn_SetGUIHorizonAlign(id, kind, offset) end

---Places the window up its parent: kind 0 offset down from the top, 1 centred plus offset, 2 offset up from the bottom, any other y = 0. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param kind integer (int)
---@param offset number (float)
function qn_SetGUIVerticalAlign(id, kind, offset) end

---x of the lower-left corner in the parent's coordinates; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIPositionX(id) end

---y of the lower-left corner in the parent's coordinates; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIPositionY(id) end

---x of the window plus its ancestors' positions (their scales and rotations not applied); 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIGlobalPositionX(id) end

---y of the window plus its ancestors' positions (their scales and rotations not applied); 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIGlobalPositionY(id) end

---Sets the window's size in design points. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param width number (float)
---@param height number (float)
function qn_SetGUISize(id, width, height) end

---Sets the window's width in design points. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param width number (float)
function qn_SetGUIWidth(id, width) end

---Sets the window's height in design points. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param height number (float)
function qn_SetGUIHeight(id, height) end

---The window's width; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIWidth(id) end

---The window's height; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIHeight(id) end

---Sets both scales, about the window's centre. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetGUIScale(id, scale) end

---Sets the horizontal scale, about the window's centre. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetGUIScaleX(id, scale) end

---Sets the vertical scale, about the window's centre. Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetGUIScaleY(id, scale) end

---The horizontal scale; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIScaleX(id) end

---The vertical scale; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIScaleY(id) end

---Turns the window about its centre, degrees clockwise (hit tests ignore rotation). Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
function qn_SetGUIRotation(id, degrees) end

---The rotation in degrees; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUIRotation(id) end

---Gives the window a one-line text label in a TTF font of the game folder ("" the default font) at the size in points, reading "Default Text"; earlier text, colour, shadow, outline and spacing are dropped. A font that cannot be loaded leaves no label. A stale ID does nothing.
---@param id integer (unsigned)
---@param fontFile string
---@param size integer (int)
function qn_SetGUIFont(id, fontFile, size) end

---Sets the label's text; does nothing while the window has no label (qn_SetGUIFont makes one). A stale ID does nothing.
---@param id integer (unsigned)
---@param text string
function qn_SetGUIText(id, text) end

---Sets the label's colour, channels 0-255. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
function qn_SetGUITextColor(id, r, g, b) end

---Aligns the label in the window: 0 left, 1 centre, 2 right; other codes change nothing. A stale ID does nothing.
---@param id integer (unsigned)
---@param align integer (int)
function qn_SetGUITextHorizonAlign(id, align) end

---Aligns the label in the window: 0 top, 1 centre, 2 bottom; other codes change nothing. A stale ID does nothing.
---@param id integer (unsigned)
---@param align integer (int)
function qn_SetGUITextVerticalAlign(id, align) end

---Gives the label a shadow offset by dx, dy (whole points) in the colour, channels 0-255. A stale ID does nothing.
---@param id integer (unsigned)
---@param dx number (float)
---@param dy number (float)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
function qn_SetGUITextShadow(id, dx, dy, r, g, b) end

---Gives the label an outline of the width in whole points in the colour, channels 0-255. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
---@param width number (float)
function qn_SetGUITextOutline(id, r, g, b, width) end

---Sets the extra space between the label's letters, in points. A stale ID does nothing.
---@param id integer (unsigned)
---@param space number (float)
function qn_SetGUITextSpace(id, space) end

---The width of the label's text in points; 0 without a label or for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUITextWidth(id) end

---The height of the label's text in points; 0 without a label or for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetGUITextHeight(id) end

---Shows the window's default outline, a white frame one point wide around a black inside. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowDefaultOutline(id) end

---Hides the window's default outline. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideDefaultOutline(id) end

---Colours the window and its descendants, channels and opacity 0-255 (unlike the 0.0-1.0 of diagrams): the texture and animation take both, the text only the opacity, the outline becomes a plain rectangle of the colour. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (byte)
---@param g integer (byte)
---@param b integer (byte)
---@param opacity integer (byte)
function qn_SetGUIColor(id, r, g, b, opacity) end

---Shows an image file in the window (hiding the default outline); an image that cannot be loaded leaves the window as it was. A stale ID does nothing.
---@param id integer (unsigned)
---@param fileName string
function qn_SetGUITexture(id, fileName) end

---Shows an HSL texture (qn_CreateTextureHSL) in the window; a stale texture ID leaves it as it was. A stale ID does nothing.
---@param id integer (unsigned)
---@param textureId integer (unsigned)
function qn_SetGUITextureHSL(id, textureId) end

---Scales the window's image once so that it fills the window's current size. A stale ID does nothing.
---@param id integer (unsigned)
function qn_OnGUITextureAutoResize(id) end

---Shows the window's image at its own size again. A stale ID does nothing.
---@param id integer (unsigned)
function qn_OffGUITextureAutoResize(id) end

---Draws the window's image smoothed (linear filtering); the setting belongs to the image, so everything showing it follows. A stale ID does nothing.
---@param id integer (unsigned)
function qn_OnGUIAntiAlias(id) end

---Draws the window's image unsmoothed (nearest pixel); the setting belongs to the image, so everything showing it follows. A stale ID does nothing.
---@param id integer (unsigned)
function qn_OffGUIAntiAlias(id) end

---Shows the window and its subtree. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowGUI(id) end

---Hides the window and its subtree, which then take no touches. The root (0) cannot be hidden: it logs "Hide Root Window". A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideGUI(id) end

---Whether the window is shown; false for a stale ID.
---@param id integer (unsigned)
---@return boolean
function qn_IsShowGUI(id) end

---Makes the window and its subtree take no touches (they still show). A stale ID does nothing.
---@param id integer (unsigned)
function qn_LockGUI(id) end

---Lets the window take touches again. A stale ID does nothing.
---@param id integer (unsigned)
function qn_UnlockGUI(id) end

---Whether the window is locked; false for a stale ID.
---@param id integer (unsigned)
---@return boolean
function qn_IsLockGUI(id) end

---Raises the window above its siblings, for drawing and touches. A stale ID does nothing.
---@param id integer (unsigned)
function qn_SetTopGUI(id) end

---Mirrors the window left to right (true) or back (false). Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param flip boolean (bool)
function qn_FlipHorizonGUI(id, flip) end

---Mirrors the window upside down (true) or back (false). Applied at the next update. A stale ID does nothing.
---@param id integer (unsigned)
---@param flip boolean (bool)
function qn_FlipVerticalGUI(id, flip) end

---Lets touches pass through the window itself to what lies below (its children still take them).
---@param id integer (unsigned)
function qn_AddIgnoreTouchGUI(id) end

---Makes the window take touches itself again.
---@param id integer (unsigned)
function qn_RemoveIgnoreTouchGUI(id) end

---Stores a whole number of the script's own with the window. A stale ID does nothing.
---@param id integer (unsigned)
---@param value integer (int)
function qn_SetGUIValue(id, value) end

---The number stored with qn_SetGUIValue; 0 for a stale ID.
---@param id integer (unsigned)
---@return integer
function qn_GetGUIValue(id) end

-- Image numbers

---Gives the window an image number (on first use, hiding its default outline) and sets the image file drawn for the digit 0-9; other digits are ignored. Takes effect at the next qn_SetImageNumber. A stale ID does nothing.
---@param id integer (unsigned)
---@param digit integer (unsigned)
---@param fileName string
function qn_RegisterImageNumber(id, digit, fileName) end

---Shows the number (0 or more) with one image per digit, most significant first. A digit whose image is not registered or cannot be loaded is left out, and each time logs "initWithImageFile Failed.. [name]" (empty brackets for an unregistered digit). A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param number integer (unsigned)
function qn_SetImageNumber(id, number) end

---Places the number relative to the window's lower-left corner: digits centred vertically on y, x as the alignment says. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetImageNumberPosition(id, x, y) end

---Sets x of the number relative to the window's lower-left corner. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param x number (float)
function qn_SetImageNumberPositionX(id, x) end

---Sets y of the number (the digits' vertical centre) relative to the window's lower-left corner. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param y number (float)
function qn_SetImageNumberPositionY(id, y) end

---Scales the digits in both directions (1.0 their images' size). A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetImageNumberScale(id, scale) end

---Scales the digits horizontally. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetImageNumberScaleX(id, scale) end

---Scales the digits vertically. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetImageNumberScaleY(id, scale) end

---Sets the extra space between digits in points (scaled with them; negative overlaps). A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param space number (float)
function qn_SetImageNumberSpace(id, space) end

---Places the number at its x: 0 starts it there, 1 centres it there (the default), 2 ends it there; any other code puts the first digit's centre at 0. A stale ID or a window without an image number does nothing.
---@param id integer (unsigned)
---@param align integer (int)
function qn_SetImageNumberHorizonAlign(id, align) end

---The width in whole points of the number last set, times the horizontal scale; 0 for a stale ID or a window without an image number.
---@param id integer (unsigned)
---@return integer
function qn_GetImageNumberWidth(id) end

---The height in whole points of the number last set, times the vertical scale; 0 for a stale ID or a window without an image number.
---@param id integer (unsigned)
---@return integer
function qn_GetImageNumberHeight(id) end

-- GUI animations

---Gives the window the skeletal animation of "<armature>.csb" in the game folder (replacing any earlier one), placed at the window's centre; it stays invisible until an action is played. A stale ID does nothing.
---@param id integer (unsigned)
---@param armature string
function qn_SetGUIAnimation(id, armature) end

---Plays the named action of the window's animation from its start and shows it; a one-shot action ends with OnFinishGUIAnimation(id, action) and hides again. A stale ID does nothing.
---@param id integer (unsigned)
---@param action string
function qn_PlayGUIAnimation(id, action) end

---Plays the named action from a point of its length, 0.0 (start) to 1.0 (end), clamped. A stale ID does nothing.
---@param id integer (unsigned)
---@param action string
---@param position number (float)
function qn_PlayGUIAnimationWithStartPosition(id, action, position) end

---Stops the window's animation and hides it (no finish callback). A stale ID does nothing.
---@param id integer (unsigned)
function qn_StopGUIAnimation(id) end

---Pauses the window's animation where it is. A stale ID does nothing.
---@param id integer (unsigned)
function qn_PauseGUIAnimation(id) end

---Resumes the window's paused animation. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ResumeGUIAnimation(id) end

---Sets the speed of the window's animation: 1.0 normal, 2.0 twice as fast. A stale ID does nothing.
---@param id integer (unsigned)
---@param speed number (float)
function qn_SetGUIAnimationSpeed(id, speed) end

---The name of the action last played on the window; "" for a stale ID or none played.
---@param id integer (unsigned)
---@return string
function qn_GetGUIAnimationName(id) end

---The length of the current action in whole milliseconds (at 60 frames a second); 0 for a stale ID or no animation.
---@param id integer (unsigned)
---@return integer
function qn_GetGUIAnimationDuration(id) end

---How far the current action has played, 0.0 to 1.0; 0 for a stale ID or no animation.
---@param id integer (unsigned)
---@return number
function qn_GetGUIAnimationPlayRate(id) end

---Shows an image file on the named bone of the window's animation in place of its own image, following the bone. Nothing when the image, the bone or "empty.png" in the game folder is missing, or for a stale ID.
---@param id integer (unsigned)
---@param bone string
---@param fileName string
function qn_ChangeGUIAnimationImage(id, bone, fileName) end

---Like qn_ChangeGUIAnimationImage with an HSL texture (qn_CreateTextureHSL); a stale texture or window ID does nothing.
---@param id integer (unsigned)
---@param bone string
---@param textureId integer (unsigned)
function qn_ChangeGUIAnimationImageHSL(id, bone, textureId) end

---Like qn_ChangeGUIAnimationImage with a tint texture (qn_CreateTextureTint); a stale texture or window ID does nothing.
---@param id integer (unsigned)
---@param bone string
---@param textureId integer (unsigned)
function qn_ChangeGUIAnimationImageTint(id, bone, textureId) end

-- Buttons and check buttons

---Sets the image file of the button's normal look (in place of its default outline); one that cannot be loaded leaves the button without an up image. A stale ID or a widget that is no button or check button does nothing.
---@param id integer (unsigned)
---@param fileName string
function qn_SetButtonUpTexture(id, fileName) end

---Sets the image file shown while the button is pressed (or a check button checked); one that cannot be loaded leaves it without a down image. A stale ID or a widget that is no button or check button does nothing.
---@param id integer (unsigned)
---@param fileName string
function qn_SetButtonDownTexture(id, fileName) end

---Checks or unchecks a check button without any callback; checking a radio group member unchecks the others. A stale ID or another kind of widget does nothing.
---@param id integer (unsigned)
---@param checked boolean (bool)
function qn_SetCheckButtonChecked(id, checked) end

---Whether a check button is checked, or a button is held down now; false for a stale ID or any other widget.
---@param id integer (unsigned)
---@return boolean
function qn_IsCheckedButton(id) end

---Makes a press grow the button by 2 per cent about its centre (the default; check buttons never grow). A stale ID or a widget that is no button or check button does nothing.
---@param id integer (unsigned)
function qn_OnButtonAutoDownDesign(id) end

---Stops a press from growing the button; then only the down image, or the grey inside of the default outline, shows a press. A stale ID or a widget that is no button or check button does nothing.
---@param id integer (unsigned)
function qn_OffButtonAutoDownDesign(id) end

---Whether the ID names a button (type 1) or a check button (type 2); false for a stale ID.
---@param id integer (unsigned)
---@return boolean
function qn_IsButtonTypeGUI(id) end

-- Scroll windows

---Sets the size of a scroll window's content (never smaller than the window), on which its children are placed from the lower-left corner, and scrolls to the top, reporting the offset through OnScrollViewDidScroll at once. Another kind of widget logs "Error [LuaGlue_SetScrollSize] Not ScrollWindow"; a stale ID does nothing.
---@param id integer (unsigned)
---@param width number (float)
---@param height number (float)
function qn_SetScrollSize(id, width, height) end

---Scrolls a scroll window to the content offset: window height - content height shows the top, 0 the bottom; animated glides there, else it jumps. Reports through OnScrollViewDidScroll. A stale ID or another kind of widget does nothing.
---@param id integer (unsigned)
---@param offset number (float)
---@param animated boolean (bool)
function qn_SetScrollPosition(id, offset, animated) end

-- Progress bars

---Sets the value of a full bar (100 to start); 0 or less is ignored, and the current value is not clamped to it until set again. A stale ID or a widget that is no progress bar does nothing.
---@param id integer (unsigned)
---@param maxValue integer (int)
function qn_SetProgressbarMaxValue(id, maxValue) end

---Sets the bar's value, held in 0 to the maximum (100 to start); the bar fills value / maximum of the window, as a grey bar in a black frame or as that part of the window's texture. A stale ID or a widget that is no progress bar does nothing.
---@param id integer (unsigned)
---@param value integer (int)
function qn_SetProgressbarCurValue(id, value) end

---Sets the side the bar grows from: 0 left, 1 right, 2 bottom, 3 top; any other value grows from the left. A stale ID or a widget that is no progress bar does nothing.
---@param id integer (unsigned)
---@param side integer (int)
function qn_SetProgressbarType(id, side) end

-- Text boxes

---Sets the space between the lines of a text box in points; shown at the next refresh (every typing update). A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
---@param space number (float)
function qn_SetTextboxLineSpace(id, space) end

---The height of the text box's lines: lines x font size + (lines - 1) x line space; 0 without text, for a stale ID or another kind of widget.
---@param id integer (unsigned)
---@return number
function qn_GetTextboxHeight(id) end

---Puts the text box's current look (colours, shadow, outline, spacing, alignment) on its lines and places them now. A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
function qn_RefreshTextbox(id) end

---Sets how fast the text box types its text, in milliseconds per byte (0 to start: all at once, but then the end is never reported); each qn_SetGUIText types anew from the start. A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
---@param msPerByte integer (unsigned)
function qn_SetTextboxTypingTime(id, msPerByte) end

---Pauses the typing of a text box. A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
function qn_PauseTextboxTyping(id) end

---Resumes the paused typing of a text box. A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
function qn_ResumeTextboxTyping(id) end

---Shows the text box's whole text at the next update, and OnFinishTextboxTyping(id) follows at the one after; nothing with a typing time of 0, and a paused box waits for qn_ResumeTextboxTyping. A stale ID or a widget that is no text box does nothing.
---@param id integer (unsigned)
function qn_FinishTextboxTyping(id) end

-- Radio groups

---Makes an empty radio group and returns its group ID (the first is 1; IDs are never reused). A group is not a widget: it lives until qn_ReleaseRadioButtonGroup, also across qn_RemoveAllGUI.
---@return integer
function qn_MakeRadioButtonGroup() end

---Releases the group: every member leaves it unchecked. A group ID that names no group does nothing.
---@param groupId integer (unsigned)
function qn_ReleaseRadioButtonGroup(groupId) end

---Puts the check button into the group (leaving any group it was in), unchecked; the first member added is checked. Checking one member unchecks the others, and a checked member cannot be unchecked by a tap. Does nothing unless id names a check button and groupId a group.
---@param id integer (unsigned)
---@param groupId integer (unsigned)
function qn_AddCheckButtonToRadioGroup(id, groupId) end

---Takes the check button out of its group and unchecks it; if it was in a group, the group's first remaining member becomes checked. A check button in no group is only unchecked; any other ID does nothing.
---@param id integer (unsigned)
function qn_RemoveCheckButtonFromRadioGroup(id) end

-- Clipping windows

---Shows the image file cut to a width x height rectangle (design points), both centred in the clipping window (GUI type 7). Each call replaces the previous picture; an image that cannot be loaded leaves the cut with no picture. Another widget logs an error line and is left as it is.
---@param id integer (unsigned)
---@param fileName string
---@param width number (float)
---@param height number (float)
function qn_SetClippingTextureRect(id, fileName, width, height) end

---Shows the image file only where the mask image is not transparent, both centred in the clipping window (GUI type 7); a mask that cannot be loaded shows the picture uncut. Each call replaces the previous picture; another widget logs an error line.
---@param id integer (unsigned)
---@param fileName string
---@param maskFile string
function qn_SetClippingTextureMask(id, fileName, maskFile) end

-- Page views

---Lays the page view's pages side by side, turned by dragging left or right (the default). Anything but a page view (GUI type 8) does nothing.
---@param id integer (unsigned)
function qn_SetPageViewDirectionHorizon(id) end

---Stacks the page view's pages, turned by dragging up or down. Anything but a page view (GUI type 8) does nothing.
---@param id integer (unsigned)
function qn_SetPageViewDirectionVertical(id) end

---Turns the page view to the page (1 is the first; 0 or a number past the last goes to the first or last page), moving there over a short time; OnFinishScrollPageView reports it when it ends on another page. Another widget logs an error line.
---@param id integer (unsigned)
---@param page integer (unsigned)
function qn_ScrollPageView(id, page) end

-- Radial progress

---Starts the countdown of a radial progress widget (qn_AddGUI type 1004): the image jumps to startPercent (0-100) and runs down to 0 over the seconds, counter-clockwise from twelve o'clock, replacing any running one. An image that cannot be loaded does nothing (a running countdown goes on).
---@param id integer (unsigned)
---@param seconds number (float)
---@param startPercent number (float)
---@param fileName string
function qn_PlayProgressToRadial(id, seconds, startPercent, fileName) end

---Removes the countdown and its image; the remaining percentage then reads 0. Like every radial function, does nothing for an ID that names no GUI type 1004.
---@param id integer (unsigned)
function qn_StopProgressToRadial(id) end

---Pauses the running countdown where it is; qn_ResumeProgressToRadial goes on from there.
---@param id integer (unsigned)
function qn_PauseProgressToRadial(id) end

---Resumes a countdown paused by qn_PauseProgressToRadial.
---@param id integer (unsigned)
function qn_ResumeProgressToRadial(id) end

---Sets the countdown's remaining percentage (clamped to 0-100); a running countdown goes on from there and still ends at its time. Does nothing before the first qn_PlayProgressToRadial.
---@param id integer (unsigned)
---@param percent number (float)
function qn_SetProgressToRadialPercentage(id, percent) end

---Returns the remaining percentage (0-100) of the countdown; 0 before the first play, after a stop, for any other widget or a stale ID. It reads 0 until the frame after a play.
---@param id integer (unsigned)
---@return number
function qn_GetRemainPercentageProgressToRadial(id) end

-- GUI actions

---Moves the window over the seconds: kind 0 to (x, y), kind 1 by (x, y), design points in its parent; other kinds do nothing. Only the picture moves: getters and hit-testing keep the stored position, and the next change of the window's position, size, scale or rotation puts it back.
---@param id integer (unsigned)
---@param kind integer (int)
---@param seconds number (float)
---@param x number (float)
---@param y number (float)
function qn_PlayGUIActionMove(id, kind, seconds, x, y) end

---Scales the window on both axes over the seconds: kind 0 to scale, kind 1 by the factor scale; other kinds do nothing. Only the picture changes: getters and hit-testing keep the stored scale, and the next change of the window's position, size, scale or rotation puts it back.
---@param id integer (unsigned)
---@param kind integer (int)
---@param seconds number (float)
---@param scale number (float)
function qn_PlayGUIActionScale(id, kind, seconds, scale) end

---One sequence on the window's picture: jump to scale0, then scale to scale1 over seconds1, then to scale2 over seconds2 (a pop). As with the other GUI actions, the stored scale does not change.
---@param id integer (unsigned)
---@param scale0 number (float)
---@param seconds1 number (float)
---@param scale1 number (float)
---@param seconds2 number (float)
---@param scale2 number (float)
function qn_PlayGUIActionSequenceScale(id, scale0, seconds1, scale1, seconds2, scale2) end

-- Effects

---Plays the action of armatureName.csb at (x, y), design points, and returns the effect ID (from 1, never reused); layer 1 is the GUI layer, else the object layer. At the action's end the effect removes itself and OnFinishEffect(id) runs; a looping or missing action stays until stopped or its scene is replaced.
---@param x number (float)
---@param y number (float)
---@param armatureName string
---@param action string
---@param layer integer (int)
---@return integer
function qn_PlayEffect(x, y, armatureName, action, layer) end

---Like qn_PlayEffect, but the animation shows only inside a width x height rectangle (design points) centred on (x, y). Returns the effect ID.
---@param x number (float)
---@param y number (float)
---@param width number (float)
---@param height number (float)
---@param armatureName string
---@param action string
---@param layer integer (int)
---@return integer
function qn_PlayClippingEffect(x, y, width, height, armatureName, action, layer) end

---Removes the effect at once, without OnFinishEffect. A stale ID does nothing.
---@param id integer (unsigned)
function qn_StopEffect(id) end

---Removes every effect, without OnFinishEffect; IDs go on growing.
function qn_StopAllEffect() end

---Moves the effect to (x, y) in design points (a clipping effect moves with its rectangle). A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetEffectPosition(id, x, y) end

---Sets the effect's x in design points.
---@param id integer (unsigned)
---@param x number (float)
function qn_SetEffectPositionX(id, x) end

---Sets the effect's y in design points.
---@param id integer (unsigned)
---@param y number (float)
function qn_SetEffectPositionY(id, y) end

---Scales the effect on both axes (1 is the file's size; a clipping effect scales its rectangle too).
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetEffectScale(id, scale) end

---Scales the effect horizontally (a negative scale mirrors it).
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetEffectScaleX(id, scale) end

---Scales the effect vertically (a negative scale mirrors it).
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetEffectScaleY(id, scale) end

---Turns the effect clockwise by the degrees (a clipping effect turns its rectangle too).
---@param id integer (unsigned)
---@param degrees number (float)
function qn_SetEffectRotation(id, degrees) end

---Sets the effect's opacity, 0 (invisible) to 255 (opaque).
---@param id integer (unsigned)
---@param opacity integer (byte)
function qn_SetEffectOpacity(id, opacity) end

---Sets the effect's drawing order within its layer (higher in front; effects start at 9999).
---@param id integer (unsigned)
---@param z integer (int)
function qn_SetEffectZOrder(id, z) end

---Shows the image file on the named bone of the effect instead of its own picture. Needs empty.png in the game folder; an unknown bone or an image that cannot be loaded does nothing.
---@param id integer (unsigned)
---@param boneName string
---@param fileName string
function qn_ChangeEffectSprite(id, boneName, fileName) end

---Returns the effect's x in design points; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetEffectPositionX(id) end

---Returns the effect's y in design points; 0 for a stale ID.
---@param id integer (unsigned)
---@return number
function qn_GetEffectPositionY(id) end

---Returns the length of the effect's action in milliseconds (frames at 60 per second); 0 for a stale ID or an armature that could not be loaded.
---@param id integer (unsigned)
---@return integer
function qn_GetEffectDuration(id) end

---Shows an effect hidden by qn_HideEffect (it plays on while hidden).
---@param id integer (unsigned)
function qn_ShowEffect(id) end

---Hides the effect; its action goes on and still ends it.
---@param id integer (unsigned)
function qn_HideEffect(id) end

-- Particles

---Plays the particle description file (an XML property list; keys and defaults in docs/particles.md) at (x, y) in design points in the object layer, at drawing order z, and returns its particle ID (from 1); 0 if the file cannot be read or parsed. An effect with a duration removes itself when its last particle has died.
---@param x number (float)
---@param y number (float)
---@param fileName string
---@param z integer (int)
---@return integer
function qn_PlayParticle(x, y, fileName, z) end

---Plays the particle description file on the GUI window, at (x, y) in points from the window's lower-left corner, and returns its particle ID; 0 if the window does not exist or the file cannot be loaded. The particles go when the window goes.
---@param x number (float)
---@param y number (float)
---@param fileName string
---@param guiId integer (unsigned)
---@return integer
function qn_PlayParticleOnGUI(x, y, fileName, guiId) end

---Stops the effect and removes it with its particles at once. A stale ID does nothing.
---@param id integer (unsigned)
function qn_StopParticle(id) end

---Stops and removes every particle effect; the next effect gets ID 1 again, so forget the old IDs.
function qn_StopAllParticle() end

---Moves the emitter to (x, y) in design points (points in the window for an effect on a GUI window). A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetParticlePosition(id, x, y) end

---Sets the emitter's x in design points. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
function qn_SetParticlePositionX(id, x) end

---Sets the emitter's y in design points. A stale ID does nothing.
---@param id integer (unsigned)
---@param y number (float)
function qn_SetParticlePositionY(id, y) end

---Scales the whole effect on both axes (1: as in the file). A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetParticleScale(id, scale) end

---Scales the whole effect horizontally. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetParticleScaleX(id, scale) end

---Scales the whole effect vertically. A stale ID does nothing.
---@param id integer (unsigned)
---@param scale number (float)
function qn_SetParticleScaleY(id, scale) end

---Turns the whole effect clockwise by the degrees. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
function qn_SetParticleRotation(id, degrees) end

---Sets the effect's drawing order among its siblings (higher in front). A stale ID does nothing.
---@param id integer (unsigned)
---@param z integer (int)
function qn_SetParticleZOrder(id, z) end

---Shows an effect hidden by qn_HideParticle. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowParticle(id) end

---Hides the effect; it goes on emitting and ageing while hidden. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideParticle(id) end

---Sets the gravity of a gravity-mode emitter, in points per second squared (y up). A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetParticleGravity(id, x, y) end

---Sets the start speed of new particles in a gravity-mode emitter, in points per second, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param speed number (float)
---@param variance number (float)
function qn_SetParticleSpeed(id, speed, variance) end

---Sets the acceleration across the direction from the emitter (gravity mode), in points per second squared, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param accel number (float)
---@param variance number (float)
function qn_SetParticleTangentialAccel(id, accel, variance) end

---Sets the acceleration away from the emitter (negative: towards it; gravity mode), in points per second squared, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param accel number (float)
---@param variance number (float)
function qn_SetParticleRadialAccel(id, accel, variance) end

---When on, each particle of a gravity-mode emitter keeps facing its direction of travel (its spin is then ignored). A stale ID does nothing.
---@param id integer (unsigned)
---@param on boolean (bool)
function qn_SetParticleRotationIsDir(id, on) end

---Sets the distance from the emitter at which particles of a radius-mode emitter start, in points, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param radius number (float)
---@param variance number (float)
function qn_SetParticleStartRadius(id, radius, variance) end

---Sets the distance from the emitter at which particles of a radius-mode emitter end their life, in points, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param radius number (float)
---@param variance number (float)
function qn_SetParticleEndRadius(id, radius, variance) end

---Sets how fast particles of a radius-mode emitter circle the emitter, in degrees per second (positive counter-clockwise), plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
---@param variance number (float)
function qn_SetParticleRotatePerSecond(id, degrees, variance) end

---Draws the particles with additive blending (glows, fire). A stale ID does nothing.
---@param id integer (unsigned)
function qn_SetParticleBlendAdditive(id) end

---Draws the particles with normal alpha blending. A stale ID does nothing.
---@param id integer (unsigned)
function qn_SetParticleBlendNormal(id) end

---Switches the emitter to gravity mode: particles fly out with a speed and fall with gravity. A stale ID does nothing.
---@param id integer (unsigned)
function qn_SetParticleModeGravity(id) end

---Switches the emitter to radius mode: particles circle the emitter between a start and an end radius. A stale ID does nothing.
---@param id integer (unsigned)
function qn_SetParticleModeRadius(id) end

---Sets how long the emitter goes on emitting, in seconds (-1: endless). The ID still stops naming the effect after the duration it had when played. A stale ID does nothing.
---@param id integer (unsigned)
---@param seconds number (float)
function qn_SetParticleDuration(id, seconds) end

---Sets how many particles are born per second. A stale ID does nothing.
---@param id integer (unsigned)
---@param perSecond number (float)
function qn_SetParticleEmissionRate(id, perSecond) end

---Sets how many particles may be alive at once (clamped to 0..1048576); lowering it drops the extra ones. A stale ID does nothing.
---@param id integer (unsigned)
---@param count integer (int)
function qn_SetParticleMaxParticles(id, count) end

---Sets where particles are born relative to the emitter's position, in points, plus or minus varX and varY. A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
---@param varX number (float)
---@param varY number (float)
function qn_SetParticleSourcePosition(id, x, y, varX, varY) end

---Sets how long each new particle lives, in seconds, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param seconds number (float)
---@param variance number (float)
function qn_SetParticleLife(id, seconds, variance) end

---Sets the direction new particles are sent in, in degrees counter-clockwise from the right (90 is up), plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
---@param variance number (float)
function qn_SetParticleAngle(id, degrees, variance) end

---Sets the size of particles at birth, in points, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param size number (float)
---@param variance number (float)
function qn_SetParticleStartSize(id, size, variance) end

---Sets the size of particles at the end of their life, in points, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param size number (float)
---@param variance number (float)
function qn_SetParticleEndSize(id, size, variance) end

---Sets the colour of particles at birth, components 0-255, each plus or minus its variance (0-255); the alpha is kept. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (unsigned)
---@param g integer (unsigned)
---@param b integer (unsigned)
---@param varR integer (unsigned)
---@param varG integer (unsigned)
---@param varB integer (unsigned)
function qn_SetParticleStartColor(id, r, g, b, varR, varG, varB) end

---Sets the colour of particles at the end of their life, components 0-255, each plus or minus its variance (0-255); the alpha is kept. A stale ID does nothing.
---@param id integer (unsigned)
---@param r integer (unsigned)
---@param g integer (unsigned)
---@param b integer (unsigned)
---@param varR integer (unsigned)
---@param varG integer (unsigned)
---@param varB integer (unsigned)
function qn_SetParticleEndColor(id, r, g, b, varR, varG, varB) end

---Sets the opacity of particles at birth, 0 (invisible) to 255 (opaque), plus or minus the variance; the colour is kept. A stale ID does nothing.
---@param id integer (unsigned)
---@param alpha integer (unsigned)
---@param variance integer (unsigned)
function qn_SetParticleStartAlpha(id, alpha, variance) end

---Sets the opacity of particles at the end of their life, 0 to 255, plus or minus the variance; the colour is kept. A stale ID does nothing.
---@param id integer (unsigned)
---@param alpha integer (unsigned)
---@param variance integer (unsigned)
function qn_SetParticleEndAlpha(id, alpha, variance) end

---Sets each particle's own rotation at birth, in degrees clockwise, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
---@param variance number (float)
function qn_SetParticleStartSpin(id, degrees, variance) end

---Sets each particle's own rotation at the end of its life, in degrees clockwise, plus or minus the variance. A stale ID does nothing.
---@param id integer (unsigned)
---@param degrees number (float)
---@param variance number (float)
function qn_SetParticleEndSpin(id, degrees, variance) end

---Draws the particles with the image file instead; an image that cannot be loaded leaves the old one. A stale ID does nothing.
---@param id integer (unsigned)
---@param fileName string
function qn_SetParticleTexture(id, fileName) end

-- Diagrams

---Makes an empty drawing surface in the object layer, at the layer's origin, drawing in opaque white, and returns its diagram ID (from 1, never reused).
---@return integer
function qn_AddDiagram() end

---Removes the diagram and everything drawn on it. A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemoveDiagram(id) end

---Adds the outline of a circle of the radius (points) centred on the diagram's origin, drawn as dots in the current colour. A stale ID does nothing.
---@param id integer (unsigned)
---@param radius number (float)
function qn_DiagramRenderCircle(id, radius) end

---Adds the outline of a width x height rectangle (points) centred on the diagram's origin, in the current colour. A stale ID does nothing.
---@param id integer (unsigned)
---@param width number (float)
---@param height number (float)
function qn_DiagramRenderRectangle(id, width, height) end

---Adds a line from (x1, y1) to (x2, y2), in points from the diagram's origin, 2 points thick, in the current colour. A stale ID does nothing.
---@param id integer (unsigned)
---@param x1 number (float)
---@param y1 number (float)
---@param x2 number (float)
---@param y2 number (float)
function qn_DiagramRenderLine(id, x1, y1, x2, y2) end

---Moves the diagram's origin, with everything drawn on it, to (x, y) in the object layer (design points, origin bottom left). A stale ID does nothing.
---@param id integer (unsigned)
---@param x number (float)
---@param y number (float)
function qn_SetDiagramPosition(id, x, y) end

---Sets the colour of the shapes drawn from now on, each component 0.0-1.0 (a is the opacity); shapes already drawn keep theirs. A stale ID does nothing.
---@param id integer (unsigned)
---@param r number (float)
---@param g number (float)
---@param b number (float)
---@param a number (float)
function qn_SetDiagramColor(id, r, g, b, a) end

---Shows a diagram hidden by qn_HideDiagram. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ShowDiagram(id) end

---Hides the diagram and its shapes. A stale ID does nothing.
---@param id integer (unsigned)
function qn_HideDiagram(id) end

---Removes every shape drawn on the diagram; its colour, position and z-order stay. A stale ID does nothing.
---@param id integer (unsigned)
function qn_ClearDiagram(id) end

---Sets the diagram's drawing order in the object layer (higher in front; 0 at first). A stale ID does nothing.
---@param id integer (unsigned)
---@param z integer (int)
function qn_SetDiagramZOrder(id, z) end

-- Pixel maps

---Copies the image file's colours into a grid for qn_GetPixelMapR/G/B (nothing is drawn) and returns its pixel-map ID (from 1, never reused). An image that cannot be decoded still gives an ID, of an empty map that reads 0.
---@param fileName string
---@return integer
function qn_AddPixelMap(fileName) end

---Frees the pixel map. A stale ID does nothing.
---@param id integer (unsigned)
function qn_RemovePixelMap(id) end

---Returns the red value (0-255) of the pixel in column x from the left and row y from the bottom, both from 0; 0 outside the image or for a stale ID.
---@param id integer (unsigned)
---@param x integer (unsigned)
---@param y integer (unsigned)
---@return integer
function qn_GetPixelMapR(id, x, y) end

---Returns the green value (0-255) of the pixel in column x from the left and row y from the bottom, both from 0; 0 outside the image or for a stale ID.
---@param id integer (unsigned)
---@param x integer (unsigned)
---@param y integer (unsigned)
---@return integer
function qn_GetPixelMapG(id, x, y) end

---Returns the blue value (0-255) of the pixel in column x from the left and row y from the bottom, both from 0; 0 outside the image or for a stale ID.
---@param id integer (unsigned)
---@param x integer (unsigned)
---@param y integer (unsigned)
---@return integer
function qn_GetPixelMapB(id, x, y) end

-- Sound

---Reads a music file (WAV, OGG, MP3, FLAC, Opus) ahead of time so that a later qn_PlayBGM of it starts at once; works while music is muted. A file that cannot be read or decoded leaves one line in the debug log.
---@param fileName string
function qn_PreloadBGM(fileName) end

---Plays the music file as the one background track from its start, again and again when loop is true, replacing any other track. Does nothing while music is muted; a file that cannot be played is logged and the old track goes on. More in docs/sound.md.
---@param fileName string
---@param loop boolean (bool)
function qn_PlayBGM(fileName, loop) end

---Stops the background music and frees it (and any preloaded track).
function qn_StopBGM() end

---Sets the music volume, 0.0 (silent) to 1.0 (full, the default); values outside are clamped. It stays for later tracks.
---@param volume number (float)
function qn_SetBGMVolume(volume) end

---true stops the music as qn_StopBGM does and makes later qn_PlayBGM calls do nothing; false only lifts that (nothing starts by itself). Kept for the life of the process, across engine restarts.
---@param mute boolean (bool)
function qn_SetBGMMute(mute) end

---Decodes a sound effect into the effect cache ahead of time, so its first qn_PlaySoundEffect starts at once; works while effects are muted.
---@param fileName string
function qn_PreloadSoundEffect(fileName) end

---Plays the sound effect once, fire and forget; many may play at once (up to 256, then the oldest is cut). Does nothing while effects are muted; a file that cannot be played is logged.
---@param fileName string
function qn_PlaySoundEffect(fileName) end

---Sets the volume of every sound effect, playing ones included, 0.0 (silent) to 1.0 (full, the default); values outside are clamped.
---@param volume number (float)
function qn_SetSoundEffectVolume(volume) end

---true makes later qn_PlaySoundEffect calls do nothing (effects already playing go on); false lifts it. Kept across engine restarts.
---@param mute boolean (bool)
function qn_SetSoundEffectMute(mute) end

-- String table

---Adds the texts of a UTF-8 file of lines key<TAB>text (lines starting with // are comments, other lines without exactly one tab are skipped) to the one table of the process; a key loaded again takes the new text. Returns false if the file cannot be read.
---@param fileName string
---@return boolean
function qn_LoadStringTable(fileName) end

---Returns the text stored under the key, "UNKNOWN STRING" for a key never loaded, "" for the empty key. The table outlives engine restarts.
---@param key string
---@return string
function qn_GetString(key) end

-- Data sheets

---Loads a delimited text file as a sheet and returns its ID (from 1; from 1 again after an engine restart); separator is a character code (44 comma, 9 tab). Lines of 2 characters or fewer, // comments and lines without a separator are skipped; a ** line ends the sheet. 0 if unreadable.
---@param fileName string
---@param separator integer (char)
---@return integer
function qn_MakeDataSheet(fileName, separator) end

---Frees the sheet. An ID that names no sheet does nothing.
---@param sheetId integer (unsigned)
function qn_DeleteDataSheet(sheetId) end

---Returns the number of rows kept; 0 for an ID that names no sheet.
---@param sheetId integer (unsigned)
---@return integer
function qn_GetDataSheetRowCount(sheetId) end

---Returns the number of cells in the first row (later rows may have more or fewer); 0 for an empty sheet or an ID that names no sheet.
---@param sheetId integer (unsigned)
---@return integer
function qn_GetDataSheetColumnCount(sheetId) end

---Returns the cell's text, row and column from 1, as written (no trimming, no quotes); "[qn_CDataSheet] over row" or "[qn_CDataSheet] over column" when out of range, "" for an ID that names no sheet.
---@param sheetId integer (unsigned)
---@param row integer (unsigned)
---@param column integer (unsigned)
---@return string
function qn_GetDataSheetValue(sheetId, row, column) end

-- User data

---Does nothing: saved values are never cleared from the script (overwrite a key to change it).
function qn_ClearAllUserData() end

---Does nothing: every game has one store, userdata.db in the data directory.
---@param fileName string
function qn_SelectUserDataFile(fileName) end

---Does nothing: every save is written at once, whatever skip says.
---@param skip boolean (bool)
function qn_SetSkipSaveUserData(skip) end

---Saves the text (up to its first NUL byte) under the key; it is on disk when the call returns and outlives the process and engine restarts. A key holds one value of one type; saving it again, with any type, replaces it. More in docs/user-data.md.
---@param key string
---@param text string
function qn_SaveUserString(key, text) end

---Saves the whole number (32-bit) under the key; on disk when the call returns. A key holds one value of one type; saving it again, with any type, replaces it.
---@param key string
---@param value integer (int)
function qn_SaveUserInteger(key, value) end

---Saves the number as a single-precision float under the key; on disk when the call returns. A key holds one value of one type; saving it again, with any type, replaces it.
---@param key string
---@param value number (float)
function qn_SaveUserFloat(key, value) end

---Saves true or false under the key; on disk when the call returns. A key holds one value of one type; saving it again, with any type, replaces it.
---@param key string
---@param value boolean (bool)
function qn_SaveUserBool(key, value) end

---Returns the text saved under the key; "" when the key is missing or holds another type (nothing is converted), or when the store cannot be opened.
---@param key string
---@return string
function qn_GetUserString(key) end

---Returns the whole number saved under the key; 0 when the key is missing or holds another type (nothing is converted), or when the store cannot be opened.
---@param key string
---@return integer
function qn_GetUserInteger(key) end

---Returns the number saved with qn_SaveUserFloat under the key; 0.0 when the key is missing or holds another type (an integer is not converted), or when the store cannot be opened.
---@param key string
---@return number
function qn_GetUserFloat(key) end

---Returns the value saved with qn_SaveUserBool under the key; false when the key is missing or holds another type (1 saved as an integer reads false), or when the store cannot be opened.
---@param key string
---@return boolean
function qn_GetUserBool(key) end

-- HTTP requests

---Sends a GET request in the background (http and https only, TLS verified, redirects followed). A 2xx response reaches OnHttpRequestCompleted(tag, body) in a later frame, before UpdateEngine; a failure or any other status is only logged. Gives up after 30 s without a connection or 60 s in all. More in docs/http.md.
---@param tag string
---@param url string
function qn_SendHttpGet(tag, url) end

---Sends a POST request with the body text (up to its first NUL byte; no header of the runtime's own, the HTTP library's default form content type) in the background, like qn_SendHttpGet: a 2xx response reaches OnHttpRequestCompleted(tag, body) in a later frame, a failure is only logged.
---@param tag string
---@param url string
---@param body string
function qn_SendHttpPost(tag, url, body) end

-- Number encoding

---Returns the 32-bit integer scrambled by a fixed, keyless and reversible shuffle of its bits and bytes (the same in every run; different inputs give different outputs). It hides values from a casual look and is no protection; docs/number-encoding.md gives the steps and their inverse.
---@param value integer (int)
---@return integer
function qn_EncryptNumber(value) end

-- Engine control

---Returns the width of the logical screen in points: 1136, the design width, whatever the window's size.
---@return number
function qn_GetDeviceWidth() end

---Returns the height of the logical screen in points: 640, the design height, whatever the window's size.
---@return number
function qn_GetDeviceHeight() end

---Stops the engine's time until qn_ResumeEngine: no UpdateEngine, timers, actions, animations or particles run, and HTTP responses wait. Drawing goes on, touches and host calls still reach the script, and a running scene transition plays on.
function qn_PauseEngine() end

---Lets the engine's time run again after qn_PauseEngine (also after a restart made while paused).
function qn_ResumeEngine() end

---Frees cached images, armature descriptions and fonts not in use, to save memory (they are loaded again when next needed); textures held by the runtime's objects stay. Writes a summary of the texture cache to the debug log.
function qn_RemoveCashedData() end

---At the start of the next frame, clears data sheets, particles, effects, the GUI and the current scene's layers, closes the script state, loads main.lua again and calls InitEngine. Actors, render images, timers, textures and user data are kept.
function qn_RestartEngine() end

---Multiplies the elapsed time of every frame by scale (1 normal, 0.5 half speed, 2 double): the milliseconds given to UpdateEngine, timers, actions, animations, particles and transitions alike. A scale that is not a number stops time.
---@param scale number (float)
function qn_SetEngineTimeScale(scale) end

---Returns the number of actors that exist.
---@return integer
function qn_GetAliveActorCount() end

---Returns the number of effects still playing (a finished or stopped one is no longer counted).
---@return integer
function qn_GetAliveEffectCount() end

---Returns the number of GUI windows the GUI manager holds, the root window included; children of a removed window stay counted until qn_RemoveAllGUI.
---@return integer
function qn_GetAliveGUICount() end

---Returns the number of particle effects whose IDs still name them: endless ones until stopped, others until their duration (as at play) has passed, though their last particles may still be fading.
---@return integer
function qn_GetAliveParticleCount() end

-- Native bridge

---Calls the host application's static Jni_Call(text, code); what a code means is agreed between the game and its host (-1 is taken by the runtime's own log lines). Without a host it does nothing; the desktop runner writes each call to its --host-log file. More in docs/host-bridge.md.
---@param code integer (int)
---@param text string
function qn_JniCall(code, text) end

-- Callbacks: global functions the game defines and the runtime calls.

---Called once at every start and restart of the engine, after main.lua has run and the script API is registered: the first place where qn_ functions exist.
function InitEngine() end

---Called every frame the engine is not paused (qn_PauseEngine), last in the engine update (after collisions, timers and HTTP completions), with the frame's time in whole milliseconds (16 at 60 frames a second); twice a frame while a scene transition runs.
---@param ms integer
function UpdateEngine(ms) end

---Called for every finger that goes down, with its position in design points, before the GUI handles the same point; fingers are not told apart, and no touch comes while a scene transition runs.
---@param x number
---@param y number
function OnTouchBegan(x, y) end

---Called for every finger that moves while down, with its position in design points, before the GUI handles it.
---@param x number
---@param y number
function OnTouchMoved(x, y) end

---Called for every finger that lifts, with its position in design points, before the GUI handles it.
---@param x number
---@param y number
function OnTouchEnded(x, y) end

---Called when a timer's interval has elapsed, at most once a frame for each timer, in the order the timers were made; a one-shot timer is gone after this call.
---@param timerId integer
function OnTimer(timerId) end

---Called when the host application sends a message (docs/host-bridge.md).
---@param message string
function FromNative(message) end

---Called when the host application reports a completed advertisement.
function OnCompletedUnityAds() end

---Called when the host application reports the back button.
function OnBackButtonEvent() end

---Called when the host application reports that it is pausing; this pauses nothing by itself (qn_PauseEngine does).
function OnPause() end

---Called when the host application reports that it is resuming.
function OnResume() end

---Called in the engine update, before UpdateEngine, once for each request answered with a 2xx status since the last frame, with the tag the request was sent with and the body up to its first NUL byte; a failed request calls nothing.
---@param tag string
---@param body string
function OnHttpRequestCompleted(tag, body) end

---Called when a one-shot action of an actor's animation reaches its end (a looping one never does), after UpdateEngine; the animation is hidden until it is played again.
---@param actorId integer
---@param action string
function OnFinishActorAnimation(actorId, action) end

---Called when an effect's action reaches its end (a looping one never does); the effect is removed first, so its ID names nothing any more.
---@param effectId integer
function OnFinishEffect(effectId) end

---Called when a one-shot action of a GUI window's animation reaches its end; the animation is hidden until it is played again.
---@param guiId integer
---@param action string
function OnFinishGUIAnimation(guiId, action) end

---Called when an actor's animation passes a frame event (a named mark in the armature file), after UpdateEngine.
---@param actorId integer
---@param event string
function OnFrameEventActorAnimation(actorId, event) end

---Called when an effect's animation passes a frame event.
---@param effectId integer
---@param event string
function OnFrameEventEffect(effectId, event) end

---Called when a GUI window's animation passes a frame event.
---@param guiId integer
---@param event string
function OnFrameEventGUIAnimation(guiId, event) end

---Called in the engine's collision pass, once when two colliders start touching, the lower ID first (docs/colliders.md).
---@param colliderId integer
---@param otherId integer
function OnCollisionBegin(colliderId, otherId) end

---Called in the collision pass, once when two touching colliders part, the lower ID first; removing a collider calls nothing.
---@param colliderId integer
---@param otherId integer
function OnCollisionEnd(colliderId, otherId) end

---Called when a finger goes down on a window other than a button or check button (those report OnButtonDown and OnCheckButton), unless it is locked (qn_LockGUI); after OnTouchBegan.
---@param guiId integer
function OnTouchBeganGUI(guiId) end

---Called when a finger moves over such a window.
---@param guiId integer
function OnTouchMovedGUI(guiId) end

---Called when a finger lifts over such a window.
---@param guiId integer
function OnTouchEndedGUI(guiId) end

---Called when a finger goes down on a button, once however many fingers press it.
---@param guiId integer
function OnButtonDown(guiId) end

---Called when the finger lifts over the pressed button; a drag of 10 points or more over a widget, or a lift over another widget, releases it without this call.
---@param guiId integer
function OnButtonUp(guiId) end

---Called when a touch up on a check button toggles it (qn_IsCheckedButton reads the new state).
---@param guiId integer
function OnCheckButton(guiId) end

---Called when a typing text box has shown all its text.
---@param guiId integer
function OnFinishTextboxTyping(guiId) end

---Called whenever a scroll window's content moves (dragged, coasting, qn_SetScrollPosition, a refresh), with its offset: height - content height at the top, 0 at the bottom.
---@param guiId integer
---@param offset number
function OnScrollViewDidScroll(guiId, offset) end

---Called when a page turn ends on another page (pages counted from 1).
---@param guiId integer
---@param page integer
function OnFinishScrollPageView(guiId, page) end
