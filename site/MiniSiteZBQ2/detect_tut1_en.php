<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Check the circles</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="done">Detection</li><li class="now">Adjust</li><li>Tuning</li></ol>
<h1>Step 3: check the circles</h1>
<p>Each circle should follow the edge of the rim (not the tyre).</p>
<p class="hint">Drag a circle with the mouse to move it, or drag its edge to change its size; the arrows at the bottom of the screen then fine-tune it pixel by pixel:</p>
<ul class="where"><li><b>bottom left</b>: the left wheel,</li><li><b>bottom right</b>: the right wheel,</li><li>the arrows move the circle, <b>+</b> and <b>−</b> change its size.</li></ul>
<h2>When both circles are right:</h2>
<div class="actions"><a class="button primary big wide" href="app:dialog_taille_en">State the rim size</a></div>
<p class="hint">The size (in inches) is written on the tyre wall, for example 205/55 <b>R16</b>.</p>
<p>Size already stated for these wheels? <a class="link" href="app:detect_end">Go to the menu</a></p>
<p>Circles far from the wheels? <a class="link" href="app:wheels_by_hand">Place the wheels by hand</a></p>
</body>
</html>
