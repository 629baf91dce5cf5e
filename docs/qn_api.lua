---@meta
-- Definitions of the qnrun script API for the Lua language server: every qn_ function
-- and the callbacks a game may define. Written by tools/apiref from the registration
-- tables (run `make api-docs`); do not edit. See docs/api.md for the conversion rules.

-- System: OS type, screen size, log

---(not documented yet)
---@return integer
function qn_GetOSType() end

---(not documented yet)
---@return integer
function qn_GetScreenWidth() end

---(not documented yet)
---@return integer
function qn_GetScreenHeight() end

---(not documented yet)
---@param arg1 string
---@param arg2 integer (int)
function qn_Log(arg1, arg2) end

-- Script files

---(not documented yet)
---@param arg1 string
function qn_RegisterLuaUserFile(arg1) end

---(not documented yet)
function qn_ReloadLuaFiles() end

-- Time and timers

---(not documented yet)
---@return integer
function qn_GetCurrentTime() end

---(not documented yet)
---@param arg1 integer (int)
---@param arg2 boolean (bool)
---@return integer
function qn_AddTimer(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveTimer(arg1) end

-- Random numbers

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_SetRandomSeed(arg1) end

---(not documented yet)
---@param arg1 integer (int)
---@param arg2 integer (int)
---@return integer
function qn_GetRandomNumber(arg1, arg2) end

-- Vector and geometry math

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
function qn_SetVector2D(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@return number
function qn_GetVector2DLength() end

---(not documented yet)
---@return number
function qn_GetVector2DNormalX() end

---(not documented yet)
---@return number
function qn_GetVector2DNormalY() end

---(not documented yet)
---@return number
function qn_GetVectorAngleDegree() end

---(not documented yet)
---@return number
function qn_GetVectorAngleRadian() end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@return number
function qn_GetVectorAngle(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 number (float)
---@return number
function qn_GetVector2DRotationX(arg1) end

---(not documented yet)
---@param arg1 number (float)
---@return number
function qn_GetVector2DRotationY(arg1) end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@param arg5 number (float)
---@param arg6 number (float)
---@return number
function qn_GetDistancePointToLine(arg1, arg2, arg3, arg4, arg5, arg6) end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@param arg5 number (float)
---@param arg6 number (float)
---@param arg7 number (float)
function qn_SetSegmentToCircle(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---(not documented yet)
---@return boolean
function qn_IsCrossSegmentToCircle() end

---(not documented yet)
---@return integer
function qn_GetCrossCountSegmentToCircle() end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetCrossPositionXSegmentToCircle(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetCrossPositionYSegmentToCircle(arg1) end

-- Image packs and textures

---(not documented yet)
---@param arg1 string
---@param arg2 string
function qn_LoadImagePack(arg1, arg2) end

---(not documented yet)
---@param arg1 string
---@param arg2 integer (int)
---@param arg3 integer (int)
---@param arg4 integer (int)
---@return integer
function qn_CreateTextureHSL(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_DeleteTextureHSL(arg1) end

---(not documented yet)
---@param arg1 string
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
---@return integer
function qn_CreateTextureTint(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_DeleteTextureTint(arg1) end

---(not documented yet)
---@param arg1 string
---@return integer
function qn_GetTextureWidth(arg1) end

---(not documented yet)
---@param arg1 string
---@return integer
function qn_GetTextureHeight(arg1) end

-- Scenes

---(not documented yet)
function qn_PopScene() end

---(not documented yet)
function qn_PushScene() end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 integer (int)
function qn_ReplaceScene(arg1, arg2) end

-- Render images

---(not documented yet)
---@param arg1 string
---@return integer
function qn_AddRenderImage(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveRenderImage(arg1) end

---(not documented yet)
function qn_RemoveAllRenderImage() end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetRenderImagePosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetRenderImageRotation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetRenderImageScale(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetRenderImageScaleX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetRenderImageScaleY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
function qn_SetRenderImageColor(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
function qn_SetRenderImageOpacity(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetRenderImagePositionX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetRenderImagePositionY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetRenderImageRotation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetRenderImageScaleX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetRenderImageScaleY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetRenderImageZOrder(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetRenderImageZOrder(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ShowRenderImage(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideRenderImage(arg1) end

-- Actors

---(not documented yet)
---@return integer
function qn_AddActor() end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveActor(arg1) end

---(not documented yet)
function qn_RemoveAllActor() end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetActorZOrder(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetActorZOrder(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetActorPosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorPositionX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorPositionY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorPositionX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorPositionY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorScale(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorScaleX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorScaleY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorScaleX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorScaleY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorRotation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorRotation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
function qn_SetActorColor(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetActorOpacity(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorOpacity(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@return integer
function qn_AddActorSprite(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
---@return integer
function qn_AddActorSpriteHSL(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
---@return integer
function qn_AddActorSpriteTint(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_RemoveActorSprite(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_ShowActorSprite(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideAllActorSprite(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetActorAnimation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_PlayActorAnimation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 number (float)
function qn_PlayActorAnimationWithStartPosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_StopActorAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_PauseAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ResumeAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetAnimationSpeed(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return string
function qn_GetActorAnimationName(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetActorAnimationDuration(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetActorAnimationPlayRate(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 string
function qn_ChangeActorAnimationImage(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 integer (unsigned)
function qn_ChangeActorAnimationImageHSL(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 integer (unsigned)
function qn_ChangeActorAnimationImageTint(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ShowActor(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideActor(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return boolean
function qn_IsShowActor(arg1) end

-- Colliders

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@return integer
function qn_AddColliderCircle(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@param arg5 number (float)
---@return integer
function qn_AddColliderRect(arg1, arg2, arg3, arg4, arg5) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveCollider(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetColliderZOrder(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
function qn_SetColliderColor(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ShowCollider(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideCollider(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetColliderOwner(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
function qn_SetCollisionBegin(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
function qn_SetCollisionEnd(arg1, arg2) end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@param arg5 number (float)
---@param arg6 number (float)
---@return boolean
function qn_IsCollisionCircleToCircle(arg1, arg2, arg3, arg4, arg5, arg6) end

---(not documented yet)
---@param arg1 number (float)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 number (float)
---@param arg5 number (float)
---@param arg6 number (float)
---@param arg7 number (float)
---@return boolean
function qn_IsCollisionSegmentToCircle(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

-- GUI windows

---(not documented yet)
---@param arg1 integer (int)
---@param arg2 integer (unsigned)
---@param arg3 string
---@return integer
function qn_AddGUI(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveGUI(arg1) end

---(not documented yet)
function qn_RemoveAllGUI() end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return string
function qn_GetGUIName(arg1) end

---(not documented yet)
---@param arg1 string
---@return integer
function qn_GetGUIIDByName(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetGUIPosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIPositionX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIPositionY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
---@param arg3 number (float)
function qn_SetGUIHorizonAlign(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
---@param arg3 number (float)
function qn_SetGUIVerticalAlign(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIPositionX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIPositionY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIGlobalPositionX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIGlobalPositionY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetGUISize(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIWidth(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIHeight(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIWidth(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIHeight(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIScale(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIScaleX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIScaleY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIScaleX(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIScaleY(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIRotation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIRotation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 integer (int)
function qn_SetGUIFont(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetGUIText(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
function qn_SetGUITextColor(arg1, arg2, arg3, arg4) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetGUITextHorizonAlign(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetGUITextVerticalAlign(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
---@param arg4 integer (byte)
---@param arg5 integer (byte)
---@param arg6 integer (byte)
function qn_SetGUITextShadow(arg1, arg2, arg3, arg4, arg5, arg6) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
---@param arg5 number (float)
function qn_SetGUITextOutline(arg1, arg2, arg3, arg4, arg5) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUITextSpace(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUITextWidth(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUITextHeight(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ShowDefaultOutline(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideDefaultOutline(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (byte)
---@param arg3 integer (byte)
---@param arg4 integer (byte)
---@param arg5 integer (byte)
function qn_SetGUIColor(arg1, arg2, arg3, arg4, arg5) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetGUITexture(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
function qn_SetGUITextureHSL(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OnGUITextureAutoResize(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OffGUITextureAutoResize(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OnGUIAntiAlias(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OffGUIAntiAlias(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ShowGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_HideGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return boolean
function qn_IsShowGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_LockGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_UnlockGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return boolean
function qn_IsLockGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_SetTopGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 boolean (bool)
function qn_FlipHorizonGUI(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 boolean (bool)
function qn_FlipVerticalGUI(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_AddIgnoreTouchGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RemoveIgnoreTouchGUI(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetGUIValue(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetGUIValue(arg1) end

-- Image numbers

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
---@param arg3 string
function qn_RegisterImageNumber(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
function qn_SetImageNumber(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetImageNumberPosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberPositionX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberPositionY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberScale(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberScaleX(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberScaleY(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetImageNumberSpace(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetImageNumberHorizonAlign(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetImageNumberWidth(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetImageNumberHeight(arg1) end

-- GUI animations

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetGUIAnimation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_PlayGUIAnimation(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 number (float)
function qn_PlayGUIAnimationWithStartPosition(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_StopGUIAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_PauseGUIAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ResumeGUIAnimation(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetGUIAnimationSpeed(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return string
function qn_GetGUIAnimationName(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return integer
function qn_GetGUIAnimationDuration(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetGUIAnimationPlayRate(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 string
function qn_ChangeGUIAnimationImage(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 integer (unsigned)
function qn_ChangeGUIAnimationImageHSL(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
---@param arg3 integer (unsigned)
function qn_ChangeGUIAnimationImageTint(arg1, arg2, arg3) end

-- Buttons and check buttons

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetButtonUpTexture(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 string
function qn_SetButtonDownTexture(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 boolean (bool)
function qn_SetCheckButtonChecked(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return boolean
function qn_IsCheckedButton(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OnButtonAutoDownDesign(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_OffButtonAutoDownDesign(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return boolean
function qn_IsButtonTypeGUI(arg1) end

-- Scroll windows

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 number (float)
function qn_SetScrollSize(arg1, arg2, arg3) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
---@param arg3 boolean (bool)
function qn_SetScrollPosition(arg1, arg2, arg3) end

-- Progress bars

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetProgressbarMaxValue(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetProgressbarCurValue(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (int)
function qn_SetProgressbarType(arg1, arg2) end

-- Text boxes

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 number (float)
function qn_SetTextboxLineSpace(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@return number
function qn_GetTextboxHeight(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_RefreshTextbox(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
---@param arg2 integer (unsigned)
function qn_SetTextboxTypingTime(arg1, arg2) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_PauseTextboxTyping(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_ResumeTextboxTyping(arg1) end

---(not documented yet)
---@param arg1 integer (unsigned)
function qn_FinishTextboxTyping(arg1) end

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

---Starts a radial countdown on a GUI type 1004: the image jumps to startPercent (0-100) and runs down to 0 over the seconds, counter-clockwise from twelve o'clock, replacing any running one. An image that cannot be loaded does nothing.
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

---Moves the window over the seconds: kind 0 to (x, y), kind 1 by (x, y), in design points in its parent; any other kind does nothing. Only the picture moves: the getters and hit-testing keep the stored position, and the next refresh of the window (any setter) puts it back.
---@param id integer (unsigned)
---@param kind integer (int)
---@param seconds number (float)
---@param x number (float)
---@param y number (float)
function qn_PlayGUIActionMove(id, kind, seconds, x, y) end

---Scales the window on both axes over the seconds: kind 0 to scale, kind 1 by the factor scale; any other kind does nothing. Only the picture changes: the getters and hit-testing keep the stored scale, and the next refresh of the window puts it back.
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

---Plays the action of armatureName.csb at (x, y), design points, and returns the effect ID (from 1, never reused); layer 1 is the GUI layer, any other the object layer. At the action's end the effect removes itself and OnFinishEffect(id) runs; a looping or missing action stays until stopped.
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

---Plays the particle description file (an XML property list) at (x, y) in design points in the object layer, at drawing order z, and returns its particle ID (from 1); 0 if the file cannot be read or parsed. An effect with a duration removes itself when its last particle has died.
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

---Plays the music file as the one background track from its start, again and again when loop is true, replacing any other track. Does nothing while music is muted; a file that cannot be played is logged and the old track goes on.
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

---Saves the text (up to its first NUL byte) under the key; it is on disk when the call returns and outlives the process and engine restarts. A key holds one value of one type; saving it again, with any type, replaces it.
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

---Sends a GET request in the background (http and https only, TLS verified, redirects followed). A 2xx response reaches OnHttpRequestCompleted(tag, body) in a later frame, before UpdateEngine; a failure or any other status is only logged. Gives up after 30 s without a connection or 60 s in all.
---@param tag string
---@param url string
function qn_SendHttpGet(tag, url) end

---Sends a POST request with the body text (up to its first NUL byte; no content type is set) in the background, like qn_SendHttpGet: a 2xx response reaches OnHttpRequestCompleted(tag, body) in a later frame, a failure is only logged.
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

---Stops the engine's time: no UpdateEngine, timers, actions, animations or particles run until qn_ResumeEngine, while drawing goes on and touches still reach the script. A running scene transition plays on.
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

---Calls the host application's static Jni_Call(text, code); what a code means is agreed between the game and its host (-1 is taken by the runtime's own log lines). Without a host it does nothing; the desktop runner writes each call to its --host-log file.
---@param code integer (int)
---@param text string
function qn_JniCall(code, text) end

-- Callbacks: global functions the game defines and the runtime calls.

---Called once at every start and restart of the engine, after the script API is registered.
function InitEngine() end

---Called every frame that is not paused, after the managers, timers and HTTP completions, with the elapsed whole milliseconds.
---@param ms integer
function UpdateEngine(ms) end

---Called for every touch point that goes down, before the GUI sees it.
---@param x number
---@param y number
function OnTouchBegan(x, y) end

---Called for every touch point that moves, before the GUI sees it.
---@param x number
---@param y number
function OnTouchMoved(x, y) end

---Called for every touch point that goes up, before the GUI sees it.
---@param x number
---@param y number
function OnTouchEnded(x, y) end

---Called when a timer's interval has elapsed.
---@param timerId integer
function OnTimer(timerId) end

---Called when the host application sends a message.
---@param message string
function FromNative(message) end

---Called when the host application reports a completed advertisement.
function OnCompletedUnityAds() end

---Called when the host application reports the back button.
function OnBackButtonEvent() end

---Called when the host application reports that it is pausing.
function OnPause() end

---Called when the host application reports that it is resuming.
function OnResume() end

---Called during the frame's update, for each request that succeeded since the last frame.
---@param tag string
---@param body string
function OnHttpRequestCompleted(tag, body) end

---Called when an actor's animation reaches its end.
---@param actorId integer
---@param action string
function OnFinishActorAnimation(actorId, action) end

---Called when an effect's animation reaches its end (the effect is stopped first).
---@param effectId integer
function OnFinishEffect(effectId) end

---Called when a GUI window's animation reaches its end.
---@param guiId integer
---@param action string
function OnFinishGUIAnimation(guiId, action) end

---Called when an actor's animation passes a frame event.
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

---Called during the collision update, when two colliders start touching.
---@param colliderId integer
---@param otherId integer
function OnCollisionBegin(colliderId, otherId) end

---Called during the collision update, when two colliders stop touching.
---@param colliderId integer
---@param otherId integer
function OnCollisionEnd(colliderId, otherId) end

---Called when a window that is not locked receives a touch down.
---@param guiId integer
function OnTouchBeganGUI(guiId) end

---Called when such a window receives a touch move.
---@param guiId integer
function OnTouchMovedGUI(guiId) end

---Called when such a window receives a touch up.
---@param guiId integer
function OnTouchEndedGUI(guiId) end

---Called when a button is first pressed.
---@param guiId integer
function OnButtonDown(guiId) end

---Called when a pressed button is released.
---@param guiId integer
function OnButtonUp(guiId) end

---Called when a touch up toggles a check button.
---@param guiId integer
function OnCheckButton(guiId) end

---Called when a typing text box has shown all its text.
---@param guiId integer
function OnFinishTextboxTyping(guiId) end

---Called whenever a scroll window's content moves.
---@param guiId integer
---@param offset number
function OnScrollViewDidScroll(guiId, offset) end

---Called when a page turn ends on another page (pages counted from 1).
---@param guiId integer
---@param page integer
function OnFinishScrollPageView(guiId, page) end
