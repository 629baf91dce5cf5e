-- A clipping effect shows its animation only inside its rectangle: a
-- 160 x 160 square cut to 100 x 50 around (200, 300), over the GUI; the
-- same effect unclipped at (600, 300) for comparison.
function InitEngine()
    print("clipped", qn_PlayClippingEffect(200, 300, 100, 50, "sun", "spin", 1))
    print("plain", qn_PlayEffect(600, 300, "sun", "spin", 0))
end

function UpdateEngine(ms)
end
