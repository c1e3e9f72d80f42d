<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Place the sticker</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Place your sticker</h1>
<div class="adjust">
<div><span class="label">Move</span><div class="pad"><a class="button up" href="app:stick_up" title="Up">↑</a><a class="button left" href="app:stick_left" title="Left">←</a><a class="button right" href="app:stick_right" title="Right">→</a><a class="button down" href="app:stick_down" title="Down">↓</a></div></div>
<div class="sizes-block" style="flex:1"><span class="label">Size</span><div class="sizes"><a class="button" href="app:stick_plus">+ Larger</a><a class="button" href="app:stick_moins">− Smaller</a><a class="button" href="app:stick_reverse">⇆ Mirror</a></div></div>
</div>
<p class="hint">Mirror flips the item and places it near the right wheel. Tip: you can also drag it with the mouse on the photo.</p>
<h2>Colour</h2><div class="swatches"><a class="swatch" href="app:color_black"><i style="background:#000"></i>Black</a><a class="swatch" href="app:color_white"><i style="background:#fff"></i>White</a><a class="swatch" href="app:color_blue"><i style="background:#0000ff"></i>Blue</a><a class="swatch" href="app:color_red"><i style="background:#ff0000"></i>Red</a><a class="swatch" href="app:color_green"><i style="background:#00ff00"></i>Green</a><a class="swatch" href="app:color_yellow"><i style="background:#ffff00"></i>Yellow</a><a class="swatch" href="app:color_cyan"><i style="background:#00ffff"></i>Cyan</a><a class="swatch" href="app:color_magenta"><i style="background:#ff00ff"></i>Magenta</a></div>
<div class="footer-links"><a class="link" href="simustick_en.php">Another sticker</a><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
