<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Welcome</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Welcome to korvane</h1>
<p class="lead">See your car transformed before you buy anything. It only takes a few clicks:</p>
<ol class="steps"><li><b>Open a photo</b><span>your car seen from the side, both wheels visible</span></li><li><b>Detect the wheels</b><span>korvane finds both wheels by itself</span></li><li><b>Check the circles</b><span>adjust them if needed, then state the rim size</span></li><li><b>Customise</b><span>rims, brakes, lowering, stickers, fuel flap, antenna</span></li><li><b>Compare and save</b><span>before / after, sepia, then save as BMP, PNG or JPEG</span></li></ol>
<div class="actions"><a class="button primary big wide" href="app:open">Open a photo</a></div>
<p class="hint">Tip: Ctrl+O opens a photo at any time; you can also drop the file on the window.</p>
</body>
</html>
