<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Place the antenna</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Place the antenna</h1>
<div class="adjust">
<div><span class="label">Move</span><div class="pad"><a class="button up" href="app:antenne_up" title="Up">↑</a><a class="button left" href="app:antenne_left" title="Left">←</a><a class="button right" href="app:antenne_right" title="Right">→</a><a class="button down" href="app:antenne_down" title="Down">↓</a></div></div>
<div class="sizes-block" style="flex:1"><span class="label">Size</span><div class="sizes"><a class="button" href="app:antenne_plus">+ Larger</a><a class="button" href="app:antenne_moins">− Smaller</a><a class="button" href="app:antenne_reverse">⇆ Mirror</a></div></div>
</div>
<p class="hint">Mirror flips the antenna and takes it back to where it started, halfway between the wheels. Tip: you can also drag it with the mouse on the photo.</p>

<div class="footer-links"><a class="link" href="simuantenne_en.php">Another antenna</a><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
